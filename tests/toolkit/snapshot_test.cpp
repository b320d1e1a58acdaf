// Snapshots: written as PNG pictures of the widget only when the environment asks for it.
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <QByteArray>
#include <QFile>
#include <QImage>

#include "snapshot.h"
#include "toolkit/label.h"
#include "toolkit/window.h"

namespace toolkit_test {
namespace {

// Sets VESKAR_SNAPSHOTS for one test and puts back what was there.
class SnapshotSetting {
public:
    // A null value removes the variable for the test, which is a different case from setting it to
    // some text.
    explicit SnapshotSetting(const char* value) {
        if (qEnvironmentVariableIsSet(kName)) {
            old_ = qgetenv(kName);
        }
        if (value != nullptr) {
            qputenv(kName, value);
        } else {
            qunsetenv(kName);
        }
    }
    ~SnapshotSetting() {
        if (old_) {
            qputenv(kName, *old_);
        } else {
            qunsetenv(kName);
        }
    }
    SnapshotSetting(const SnapshotSetting&) = delete;
    SnapshotSetting& operator=(const SnapshotSetting&) = delete;

private:
    static constexpr const char* kName = "VESKAR_SNAPSHOTS";
    // Empty when the variable was not set at all, so the destructor can tell that from a variable
    // set to an empty text and removes it again.
    std::optional<QByteArray> old_;
};

TEST(ToolkitSnapshot, WrittenOnlyWhenAskedFor) {
    toolkit::Window window;
    toolkit::Label label{window};
    label.SetText("Snapshot");
    window.resize(120, 40);
    const struct {
        const char* setting;
        bool written;
    } cases[] = {{nullptr, false}, {"0", false}, {"1", true}};
    for (const auto& c : cases) {
        const std::string name = std::string("snapshot_test_") + (c.setting ? c.setting : "unset");
        const QString file = QString::fromStdString(SnapshotFolder() + "/" + name + ".png");
        // Clears a picture left by an earlier run, which would otherwise make the check for an
        // unwritten file fail.
        QFile::remove(file);
        // Lives for one turn of the loop, so the former setting is back before the next case
        // applies its own.
        const SnapshotSetting setting(c.setting);
        EXPECT_EQ(SaveSnapshot(window, name), c.written) << name;
        EXPECT_EQ(QFile::exists(file), c.written) << name;
        if (c.written) {
            const QImage picture(file);
            EXPECT_EQ(picture.size() / picture.devicePixelRatio(), window.size());
            // The picture served only this check, so it does not stay among the snapshots meant
            // for looking at.
            QFile::remove(file);
        }
    }
}

}  // namespace
}  // namespace toolkit_test
