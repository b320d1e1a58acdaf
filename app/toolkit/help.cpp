/*
 * Finds the HTML file for a help file name and opens it at a topic. A button's destination is
 * split by ParseHelpDestination, OpenHelp looks the file up through HelpFilePath, and the URL goes
 * to the opener with the topic as its fragment. Folder, opener and hook are shared by the whole
 * program in one static Settings object.
 */
#include "toolkit/help.h"

#include <algorithm>
#include <utility>

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>

#include "platform/system.h"
#include "toolkit/directory.h"
#include "toolkit/latin1.h"

namespace toolkit {
namespace {

struct HelpSettings {
    QString folder;
    HelpOpener opener;
    HelpNotFoundHook notFound;
};

HelpSettings& Settings() {
    static HelpSettings settings;
    return settings;
}

// The base name: no folder before it, no extension after it.
QString BaseName(std::string_view helpFile) {
    QString name = PathFromBytes(helpFile);
    // Without a separator both searches give -1 and the name starts at 0. In "DOCS\basic.hlp" the
    // backslash is at 4, so the name starts at 5.
    name = name.mid(std::max(name.lastIndexOf(u'/'), name.lastIndexOf(u'\\')) + 1);
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot >= 0 ? name.left(dot) : name;
}

// Strips spaces only, not tabs. The result points into the caller's text, so it must not outlive
// it.
std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

void SetProgramFolder(std::string_view folder) {
    Settings().folder = PathFromBytes(folder);
}

// An empty folder setting stands for the folder of the binary, so setting an empty one brings the
// default back.
std::string ProgramFolder() {
    const QString& folder = Settings().folder;
    return PathToBytes(folder.isEmpty() ? QCoreApplication::applicationDirPath() : folder);
}

HelpOpener SetHelpOpener(HelpOpener opener) {
    return std::exchange(Settings().opener, std::move(opener));
}

HelpNotFoundHook SetHelpNotFoundHook(HelpNotFoundHook hook) {
    return std::exchange(Settings().notFound, std::move(hook));
}

QString HelpFilePath(std::string_view helpFile) {
    const QString wanted = BaseName(helpFile) + QStringLiteral(".html");
    const QDir folder(PathFromBytes(ProgramFolder()));
    // Goes through the entries because the file system may tell upper from lower case; the first
    // match in the listing wins.
    for (const QString& name : folder.entryList(QDir::Files)) {
        if (name.compare(wanted, Qt::CaseInsensitive) == 0) {
            return folder.absoluteFilePath(name);
        }
    }
    return {};
}

bool OpenHelp(std::string_view helpFile, std::string_view topic) {
    const QString path = HelpFilePath(helpFile);
    if (path.isEmpty()) {
        // Called through a copy, so the hook may replace itself while it runs; the opener below is
        // handled the same way.
        if (const HelpNotFoundHook hook = Settings().notFound) {
            hook(std::string(helpFile));
        } else {
            platform::Beep();
        }
        return false;
    }
    QUrl url = QUrl::fromLocalFile(path);
    if (!topic.empty()) {
        // Set apart from the path: fromLocalFile escapes a '#' in a file name, so only this makes
        // an anchor.
        url.setFragment(FromLatin1(topic));
    }
    if (const HelpOpener opener = Settings().opener) {
        opener(url);
    } else {
        QDesktopServices::openUrl(url);
    }
    return true;
}

// "basic.hlp, Print," splits at comma 9; the rest, " Print,", is cut at its next comma and trimmed
// to "Print". Anything after a second comma is ignored.
HelpDestination ParseHelpDestination(std::string_view destination) {
    const std::size_t comma = destination.find(',');
    if (comma == std::string_view::npos) {
        return {std::string(Trimmed(destination)), {}};
    }
    std::string_view topic = destination.substr(comma + 1);
    topic = topic.substr(0, topic.find(','));
    return {std::string(Trimmed(destination.substr(0, comma))), std::string(Trimmed(topic))};
}

bool OpenHelpDestination(std::string_view destination) {
    const HelpDestination parsed = ParseHelpDestination(destination);
    return OpenHelp(parsed.file, parsed.topic);
}

}  // namespace toolkit
