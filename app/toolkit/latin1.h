// Control texts are byte strings in Latin-1, so every byte value survives a round trip.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace toolkit {

QString FromLatin1(std::string_view text);
std::string ToLatin1(const QString& text);

}  // namespace toolkit
