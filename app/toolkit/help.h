// Help: each help file is an HTML file of the same base name in the program folder ("basic.hlp"
// and "BASIC" both stand for basic.html, the case of the name not mattering), one anchor per
// topic. Opening goes through a replaceable opener; a help file that is not there is reported
// to a replaceable hook rather than ignored.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <QString>
#include <QUrl>

namespace toolkit {

// The folder the help files are looked up in (by default the folder of the program's binary).
void SetProgramFolder(std::string_view folder);
std::string ProgramFolder();

// Opens a URL; the default opener hands it to the desktop. Returns the opener before.
using HelpOpener = std::function<void(const QUrl&)>;
HelpOpener SetHelpOpener(HelpOpener opener);  // empty: the default

// Called with the help file's name when its HTML file is missing. The default beeps.
using HelpNotFoundHook = std::function<void(const std::string& helpFile)>;
HelpNotFoundHook SetHelpNotFoundHook(HelpNotFoundHook hook);  // empty: the default

// The HTML file standing for a help file name (a folder before the name, with '/' or '\', and
// an extension are ignored); empty when there is none.
QString HelpFilePath(std::string_view helpFile);

// Opens a topic of a help file, or its start when the topic is empty. False when the file is
// missing (the hook has run then).
bool OpenHelp(std::string_view helpFile, std::string_view topic = {});

// A help button's destination: "FILE,Topic," (a missing topic opens the file's start).
struct HelpDestination {
    std::string file;
    std::string topic;
};
HelpDestination ParseHelpDestination(std::string_view destination);
bool OpenHelpDestination(std::string_view destination);

}  // namespace toolkit
