#include "toolkit/file_pattern.h"

namespace toolkit {
namespace {

bool SameLetter(QChar a, QChar b) {
    return a == b || a.toCaseFolded() == b.toCaseFolded();
}

// Wildcard match, backtracking only to the last '*': linear for patterns with one star.
bool Matches(QStringView name, QStringView pattern) {
    qsizetype n = 0;
    qsizetype p = 0;
    qsizetype starAt = -1;   // pattern position after the last '*'
    qsizetype starName = 0;  // name position that star is taken to cover up to
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == u'*') {
            starAt = ++p;
            starName = n;
        } else if (p < pattern.size() && (pattern[p] == u'?' || SameLetter(pattern[p], name[n]))) {
            ++p;
            ++n;
        } else if (starAt >= 0) {
            p = starAt;
            n = ++starName;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == u'*') {
        ++p;
    }
    return p == pattern.size();
}

}  // namespace

bool MatchesFilePattern(QStringView name, QStringView pattern) {
    if (Matches(name, pattern)) {
        return true;
    }
    // "X.*" also stands for X alone: the name has no extension.
    return pattern.endsWith(u".*") && !name.contains(u'.') &&
           Matches(name, pattern.first(pattern.size() - 2));
}

}  // namespace toolkit
