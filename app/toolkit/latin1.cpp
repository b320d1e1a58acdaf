/*
 * Converts control texts one byte to one character; ToLatin1 cannot keep characters above 0xFF.
 */
#include "toolkit/latin1.h"

namespace toolkit {

QString FromLatin1(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

std::string ToLatin1(const QString& text) {
    return text.toLatin1().toStdString();
}

}  // namespace toolkit
