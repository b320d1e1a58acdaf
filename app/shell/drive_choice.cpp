#include "shell/drive_choice.h"

#include "platform/msgbox.h"
#include "toolkit/directory.h"

namespace veskar {
namespace {

// The caption of a box that names none.
constexpr const char* kDefaultBoxCaption = "VESKAR";

// Holds back the folder move of the drive changes made while it lives.
class Quiet {
public:
    explicit Quiet(bool& flag) : flag_(flag), was_(flag) { flag_ = true; }
    ~Quiet() { flag_ = was_; }
    Quiet(const Quiet&) = delete;
    Quiet& operator=(const Quiet&) = delete;

private:
    bool& flag_;
    bool was_;
};

}  // namespace

DriveChoice::DriveChoice(toolkit::DriveList& drives, toolkit::DirList& folders)
    : drives_(drives), folders_(folders), remembered_(drives.Drive()) {}

void DriveChoice::Remember() {
    remembered_ = drives_.Drive();
}

void DriveChoice::OnChange() {
    if (quiet_) {
        return;
    }
    const std::string drive = drives_.Drive();
    try {
        folders_.SetPath(drive);
        remembered_ = drive;
    } catch (const toolkit::PathError&) {
        const std::string text = "Cannot read drive " + drive +
                                 "\rPlease verify the drive door is closed and" +
                                 "\rthat the disk is formatted and free of errors.";
        platform::MessageBox(0, text.c_str(), kDefaultBoxCaption, platform::kMbIconInformation);
        const Quiet quiet(quiet_);
        try {
            drives_.SetDrive(remembered_);
        } catch (const toolkit::PathError&) {
            // The remembered drive went away as well; the list shows what it shows.
        }
    }
}

void DriveChoice::ShowDriveOf(const std::string& folder) {
    const Quiet quiet(quiet_);
    drives_.SetDrive(folder);
}

}  // namespace veskar
