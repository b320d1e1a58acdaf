// Opens the archive list on a folder of 1000 archive files, offscreen, and prints the time from
// the window's load to its file list shown, and of choosing one file by its typed name (which
// reads its record).
//
//   archive_list [--files N] [--runs N]
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <QCoreApplication>

#include "offscreen_application.h"
#include "sample_codeplug.h"
#include "shell/archive_list_window.h"
#include "shell/archive_record.h"
#include "shell/forms.h"
#include "shell/shared_state.h"

namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

// The last three digits of the index become the extension: 500 gives M0000000.500 and 1234 gives
// M0000001.234. These 12 characters and the terminator fit the buffer.
std::string FileName(int index) {
    char name[16];
    std::snprintf(name, sizeof name, "M%07d.%03d", index / 1000, index % 1000);
    return name;
}

void WriteArchives(const std::filesystem::path& folder, int files) {
    // Built once and written to each file, so the archives differ in name only.
    const fixtures::Image image = fixtures::BuildSample({}).image;
    const std::string contents =
        std::string(image.begin(), image.end()) +
        veskar::BuildArchiveInfoRecord({"M72KTW27E5QB", "Feb 12 1997", "BENCH"});
    for (int i = 0; i < files; ++i) {
        std::ofstream(folder / FileName(i), std::ios::binary)
            .write(contents.data(), static_cast<std::streamsize>(contents.size()));
    }
}

// Needs at least one value. An even count gives the upper of the two middle ones: of 4 values,
// index 2. Sorting a copy keeps the caller's run order, which main relies on when it prints
// listed.front() as the first run.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char* argv[]) {
    int files = 1000;
    int runs = 5;
    // Options are read in pairs; an unknown pair is skipped, and a last option without a value is
    // ignored.
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--files") == 0) {
            files = std::atoi(argv[i + 1]);
        } else if (std::strcmp(argv[i], "--runs") == 0) {
            runs = std::atoi(argv[i + 1]);
        }
    }
    const bench::OffscreenApplication application("archive_list");

    // An array, not a pointer to a literal, because mkdtemp writes the final name over the X's.
    char pattern[] = "/tmp/veskar-bench-archives-XXXXXX";
    const std::filesystem::path folder = mkdtemp(pattern);
    WriteArchives(folder, files);
    veskar::sArchivePath = folder.string();
    veskar::DefineArchiveListForms();

    std::vector<double> listed;
    std::vector<double> chosen;
    bool ok = true;
    for (int run = 0; run < runs; ++run) {
        // Started before Get, since each run ends by unloading the window and the next Get builds
        // and loads it anew.
        const auto start = Clock::now();
        auto& list = veskar::Forms().Get<veskar::ArchiveListWindow>("frmArchiveList");
        list.Show();
        QCoreApplication::processEvents();
        const auto shown = Clock::now();
        // Picks from the middle of the folder: with 1000 files, index 500.
        list.txtFileName.SetText(FileName(files / 2));
        const auto picked = Clock::now();
        // Checked after both times are taken, so the check isn't measured.
        ok = ok && list.filSource.Count() == files && list.cmdOK.Enabled();
        listed.push_back(Milliseconds(shown - start));
        chosen.push_back(Milliseconds(picked - shown));
        list.UnloadWindow();
        QCoreApplication::processEvents();
        // With no event loop running, processEvents leaves deferred deletions waiting. Sending
        // them here destroys the unloaded window before the next run starts its clock.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Done while the application object still exists, since widgets must not outlive it.
    veskar::ResetForms();
    std::filesystem::remove_all(folder);

    std::printf(
        "archive list, %d archives: listed in %.1f ms (first %.1f ms, median of %d), "
        "one chosen by name in %.2f ms; target under 500 ms\n",
        files, Median(listed), listed.front(), runs, Median(chosen));
    if (!ok) {
        std::printf("the list did not show every archive or did not accept the one chosen\n");
        return 1;
    }
    return 0;
}
