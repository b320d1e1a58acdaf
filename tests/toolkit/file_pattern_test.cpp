// File name patterns: wildcards, case, and the ".*" ending that also takes names without a dot.
#include <gtest/gtest.h>
#include <QString>

#include "toolkit/file_pattern.h"

namespace toolkit_test {
namespace {

// Runs MatchesFilePattern over a table of patterns and names and compares each answer with the
// expected one. A failed row reports its pattern and name, and the remaining rows still run.
struct PatternCase {
    const char16_t* pattern;
    const char16_t* name;
    bool matches;
};

// Near misses mark the limits. *.ARC refuses a.arcx and a.ar, so the whole name must be used up.
// P?.* takes P1 but not P12.x, as ? stands for one character. In a*b*c the second star can cover
// YbZ of aXbYbZc.
const PatternCase kCases[] = {
    {u"*.ARC", u"a.arc", true},
    {u"*.ARC", u"B1234567.Arc", true},
    {u"*.ARC", u"a.arcx", false},
    {u"*.ARC", u"a.ar", false},
    {u"*.ARC", u"arc", false},
    {u"*.ARC", u"x.y.arc", true},
    {u"M*.*", u"M1234567.890", true},
    {u"M*.*", u"mobile.arc", true},
    {u"M*.*", u"M", true},
    {u"M*.*", u"Mobile", true},
    {u"M*.*", u"P1234567.890", false},
    {u"M*.*", u"aM.arc", false},
    {u"*.*", u"README", true},
    {u"*.*", u"a.b", true},
    {u"*.*", u".hidden", true},
    {u"P?.*", u"p1.x", true},
    {u"P?.*", u"P12.x", false},
    {u"P?.*", u"P1", true},
    {u"*", u"anything.at.all", true},
    {u"a*b*c", u"aXbYbZc", true},
    {u"a*b*c", u"aXbYbZ", false},
    {u"exact.txt", u"EXACT.TXT", true},
    {u"exact.txt", u"exact.txt2", false},
};

TEST(ToolkitFilePattern, MatchesAsTheTableSays) {
    for (const PatternCase& c : kCases) {
        EXPECT_EQ(toolkit::MatchesFilePattern(QStringView(c.name), QStringView(c.pattern)),
                  c.matches)
            << QString::fromUtf16(c.pattern).toStdString() << " / "
            << QString::fromUtf16(c.name).toStdString();
    }
}

}  // namespace
}  // namespace toolkit_test
