// File name patterns as the file lists take them: '*' stands for any run of characters, '?' for
// any one character, letters match whatever their case, and a pattern ending in ".*" also
// matches names without a dot ("*.*" matches every name).
#pragma once

#include <QStringView>

namespace toolkit {

bool MatchesFilePattern(QStringView name, QStringView pattern);

}  // namespace toolkit
