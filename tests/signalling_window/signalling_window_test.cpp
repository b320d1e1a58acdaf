// The Signalling window as a whole: opening with and without systems, the tabs, Add, Delete,
// Reset, the type change with the first-generation board's rules, moving between systems, the
// repair of unknown types and a damaged Generic length.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "shell/quendal_api.h"
#include "shell/shared_state.h"
#include "signalling_fixture.h"

namespace signalling_test {
namespace {

using veskar::SignallingWindow;
using Strings = std::vector<std::string>;

// The boxes are compared as whole strings, so the carriage returns that break the lines belong to
// the expected text.
constexpr const char* kTruvo1Box =
    "Your Radio is configured to a TRUVO1\roption board.  You can only select\rthis type on "
    "System #1. Refer to the\rhelp for restrictions on Signalling Types.";
constexpr const char* kCodeplugError =
    "A codeplug error has been encountered. You will\rnot be allowed to access the Signalling "
    "Window.";

// Mode 1's system references (mobile and portable): phone, generic, signalling.
struct References {
    // Each field holds a system number counted from 1, and 0 means that the mode refers to no
    // system.
    int phone;
    int generic;
    int signalling;
    // The defaulted comparison covers all three fields, so one EXPECT_EQ checks a whole set of
    // references.
    bool operator==(const References&) const = default;
};

class SignallingSystems : public SignallingTest {
protected:
    // Tests take this count before and after an action; an equal count shows that the action
    // changed nothing in the codeplug.
    static std::uint32_t Changes() { return veskar::CodeplugChangeCount(); }

    // The record the engine gives a system of the type by default.
    static std::vector<std::uint8_t> DefaultRecord(const char* type, int system) {
        // The defaults are written into the loaded codeplug and read back from there, which
        // overwrites the system's own bytes. A record that is to be compared with them must be
        // copied before this call.
        veskar::SetDefaultSigFields(type, static_cast<std::int16_t>(system));
        return SystemRecord(system);
    }

    static References ModeReferences(int mode) {
        const std::uint8_t byte = ModeRecord(mode)[14];
        // The shift binds tighter than the mask, so the top two bits are the phone reference, the
        // next three the generic one and the low three the signalling one. For example 0x5A gives
        // 1, 3 and 2. The phone reference can therefore be 3 at most, the others 7.
        return {byte >> 6, byte >> 3 & 7, byte & 7};
    }
};

TEST_F(SignallingSystems, WithoutSystemsTheWindowSaysSoAndAddCreatesTheFirst) {
    const struct {
        const char* name;
        Model model;
        const char* caption;
        const char* type;
        std::uint8_t code;
    } cases[] = {
        {"mobile", Model::Mobile150, "DTMF/PHONE (01)", "DTMF/PHONE", kDtmf},
        {"portable", Model::Portable150, "DTMF/PHONE (01)", "DTMF/PHONE", kDtmf},
        {"repeater", Model::Repeater146, "ZVRK (01)", "ZVRK", kZvrk},
    };
    // Each round loads its own image and closes its window at the end, so the next model starts
    // from a fresh one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SignallingWindow& window = OpenSignalling(SignallingSample{c.model, {}, true, 'Z'});
        EXPECT_EQ(TabCaptions(window.tabSystem), Strings{"None"});
        EXPECT_TRUE(window.picInitialState.isVisible());
        EXPECT_EQ(window.lblInitialState[0].Text(), "No Signalling System has been defined.");
        EXPECT_EQ(window.lblInitialState[1].Text(), "Click ADD button to define a system.");
        EXPECT_FALSE(window.fraSysType.isVisible());
        EXPECT_FALSE(window.cmdDelete.Enabled());

        Click(window.cmdAdd);
        EXPECT_EQ(StatusText(), "Add Successful");
        EXPECT_EQ(TabCaptions(window.tabSystem), Strings{c.caption});
        EXPECT_FALSE(window.picInitialState.isVisible());
        EXPECT_TRUE(window.fraSysType.isVisible());
        EXPECT_EQ(window.cboType.Text(), c.type);
        EXPECT_TRUE(window.cmdDelete.Enabled());
        ASSERT_EQ(SystemCount(), 1);
        EXPECT_EQ(SystemType(1), c.code);
        // The record's default bit tells the mobile apart.
        const std::vector<std::uint8_t> added = SystemRecord(1);
        // The top bit of byte 7 is clear on the mobile and set on the portable and the repeater.
        EXPECT_EQ(added[7] & 0x80, c.model == Model::Mobile150 ? 0x00 : 0x80);
        if (c.code == kDtmf) {
            // The window's store of what it shows keeps the engine's defaults.
            EXPECT_EQ(added, DefaultRecord(c.type, 1));
        } else {
            // A repeater's call type is the first of its list.
            EXPECT_EQ(window.cboZVRKCallType.Text(), window.cboZVRKCallType.Item(0));
            // The low four bits of byte 6 carry the call type, and 0 there goes with the first
            // entry of the list.
            EXPECT_EQ(added[6] & 0x0F, 0);
        }
        Click(window.cmdClose);
    }
}

// The type follows from the position: systems 1 to 3 become DTMF/PHONE and 4 to 7 become ZVRK. The
// list of types depends on it too, as DTMF/PHONE is offered for system 2 but not for system 5.
TEST_F(SignallingSystems, AddGivesSevenSystemsByPositionAndRefusesAnEighth) {
    SignallingWindow& window = OpenSignalling(SignallingSample{Model::Mobile150, {}, true, 'Z'});
    for (int n = 1; n <= 7; ++n) {
        Click(window.cmdAdd);
    }
    EXPECT_EQ(TabCaptions(window.tabSystem),
              (Strings{"DTMF/PHONE (01)", "DTMF/PHONE (02)", "DTMF/PHONE (03)", "ZVRK (04)",
                       "ZVRK (05)", "ZVRK (06)", "ZVRK (07)"}));
    // Tabs count from 0 and systems from 1, so tab 6 is the seventh system, the one just added.
    EXPECT_EQ(window.tabSystem.Tab(), 6);
    EXPECT_EQ(window.lblMaxSig.Text(), "7");
    window.tabSystem.SetTab(4);
    Settle();
    EXPECT_EQ(window.cboType.Text(), "ZVRK");
    EXPECT_EQ(Entries(window.cboType), (Strings{"ZVRK", "Generic"}));
    window.tabSystem.SetTab(1);
    Settle();
    EXPECT_EQ(Entries(window.cboType), (Strings{"ZVRK", "Generic", "DTMF/PHONE"}));

    // Only the difference counts, so beeps from the earlier steps cannot disturb the check.
    const int beepsBefore = beeps;
    Click(window.cmdAdd);
    EXPECT_EQ(StatusText(), "Adjustment At MAXIMUM Value.");
    EXPECT_EQ(beeps, beepsBefore + 1);
    EXPECT_EQ(SystemCount(), 7);
}

TEST_F(SignallingSystems, ARepeaterHoldsOneSystem) {
    SignallingWindow& window = OpenSignalling(SignallingSample{Model::Repeater146, {kZvrk}});
    EXPECT_EQ(Entries(window.cboType), (Strings{"ZVRK", "Generic"}));
    EXPECT_EQ(window.fraZVHornLight.Text(), "External Alarm");
    EXPECT_TRUE(window.chkZVKnockdown.isVisible());
    // The refused Add must leave the codeplug untouched, which the system count alone would not
    // prove.
    const std::uint32_t before = Changes();
    Click(window.cmdAdd);
    EXPECT_EQ(StatusText(), "Adjustment At MAXIMUM Value.");
    EXPECT_EQ(SystemCount(), 1);
    EXPECT_EQ(Changes(), before);
}

TEST_F(SignallingSystems, TheFirstGenerationBoardRefusesAFourthSystemAndOtherTypesBeyondTheFirst) {
    // The sample's third field is false here, unlike in the other mobile samples, and the limit
    // falls from seven systems to three.
    SignallingWindow& window =
        OpenSignalling(SignallingSample{Model::Mobile150, {kDtmf, kDtmf, kDtmf}, false});
    Click(window.cmdAdd);
    ASSERT_EQ(BoxTexts(), Strings{kTruvo1Box});
    EXPECT_EQ(boxes[0].style, 0U);
    EXPECT_EQ(SystemCount(), 3);

    window.tabSystem.SetTab(1);
    Settle();
    // The bytes are copied before the refused choice and compared only after closing, so that
    // anything the window stores on closing would show up as well.
    const std::vector<std::uint8_t> second = SystemRecord(2);
    Choose(window.cboType, "ZVRK");
    ASSERT_EQ(boxes.size(), 2U);
    EXPECT_EQ(boxes[1].style, 16U);
    EXPECT_EQ(window.cboType.Text(), "DTMF/PHONE");
    Click(window.cmdClose);
    EXPECT_EQ(SystemRecord(2), second);

    // System 1 may take any type.
    SignallingWindow& again = ReopenSignalling();
    Choose(again.cboType, "Generic");
    EXPECT_EQ(again.tabSystem.TabCaption(0), "Generic (01)");
    // The count stays at the two earlier refusals, so the change of system 1 brought up no box.
    EXPECT_EQ(boxes.size(), 2U);
}

TEST_F(SignallingSystems, ATypeChangeGivesDefaultsClearsTheModesReferencesAndResetUndoesIt) {
    SignallingWindow& window =
        OpenSignalling(SignallingSample{Model::Mobile150, {kDtmf, kZvrk, kGeneric}});
    const std::vector<std::uint8_t> first = SystemRecord(1);
    // The references match the order of the sample: system 1 is the phone system, 3 the generic
    // one and 2 the signalling one.
    ASSERT_EQ(ModeReferences(1), (References{1, 3, 2}));
    Choose(window.cboType, "ZVRK");
    EXPECT_EQ(window.tabSystem.TabCaption(0), "ZVRK (01)");
    EXPECT_TRUE(window.fraSigSysZVRK.isVisible());
    EXPECT_FALSE(window.fraSigSysDTMFPH.isVisible());
    EXPECT_EQ(SystemType(1), kZvrk);
    // A ZVRK system is no phone system: mode 1's phone reference is gone.
    EXPECT_EQ(ModeReferences(1).phone, 0);
    EXPECT_TRUE(window.cmdReset.Enabled());

    // An answer of 7 declines the question and leaves the new type in place; 6 accepts it.
    answers = {7};
    Click(window.cmdReset);
    EXPECT_EQ(window.cboType.Text(), "ZVRK");
    answers = {6};
    Click(window.cmdReset);
    // Both boxes come from the two Reset clicks, one each, so the type change itself asked
    // nothing.
    ASSERT_EQ(boxes.size(), 2U);
    EXPECT_EQ(boxes[1].text, "Do you want to RESET system number 1 ?");
    EXPECT_EQ(boxes[1].style, 20U);
    EXPECT_EQ(window.cboType.Text(), "DTMF/PHONE");
    EXPECT_EQ(window.tabSystem.TabCaption(0), "DTMF/PHONE (01)");
    // Reset has to bring back the bytes the system had when the window opened, not the defaults of
    // its old type.
    EXPECT_EQ(SystemRecord(1), first);
    EXPECT_FALSE(window.cmdReset.Enabled());
}

TEST_F(SignallingSystems, ChoosingTheShownTypeKeepsTheSystemAndABackAndForthGivesDefaults) {
    SignallingWindow& window =
        OpenSignalling(SignallingSample{Model::Mobile150, {kDtmf, kZvrk, kGeneric}});
    window.tabSystem.SetTab(1);
    Settle();
    const std::vector<std::uint8_t> zvrk = SystemRecord(2);
    Choose(window.cboType, "ZVRK");
    // Moving the focus away lets anything that happens on leaving the list run before the checks.
    Focus(window.cmdClose);
    EXPECT_FALSE(window.cmdReset.Enabled());
    EXPECT_EQ(SystemRecord(2), zvrk);

    // Passing through another type discards the system's values: on return to ZVRK it holds
    // defaults, not what it held before.
    Choose(window.cboType, "Generic");
    Choose(window.cboType, "ZVRK");
    Click(window.cmdClose);
    EXPECT_EQ(SystemType(2), kZvrk);
    // This copy must come before DefaultRecord, which writes over system 2.
    std::vector<std::uint8_t> stored = SystemRecord(2);
    EXPECT_NE(stored, zvrk);
    // Tone A (bytes 8 and 9) is stored again from the text it shows, a step away from the
    // default's own encoding; everything else is the default.
    std::vector<std::uint8_t> defaults = DefaultRecord("ZVRK", 2);
    for (std::vector<std::uint8_t>* record : {&stored, &defaults}) {
        // The end of the range is exclusive, so exactly bytes 8 and 9 go, from both records alike,
        // and the rest still lines up.
        record->erase(record->begin() + 8, record->begin() + 10);
    }
    EXPECT_EQ(stored, defaults);
}

TEST_F(SignallingSystems, DeleteAsksThenRenumbersTheTabsAndTheModesReferences) {
    SignallingWindow& window =
        OpenSignalling(SignallingSample{Model::Mobile150, {kDtmf, kZvrk, kGeneric}});
    window.tabSystem.SetTab(1);
    Settle();
    answers = {7};
    Click(window.cmdDelete);
    EXPECT_EQ(boxes[0].text, "Do you want to DELETE system number 2 ?");
    EXPECT_EQ(SystemCount(), 3);
    answers = {6};
    Click(window.cmdDelete);
    EXPECT_EQ(StatusText(), "Delete Successful");
    EXPECT_EQ(SystemCount(), 2);
    EXPECT_EQ(TabCaptions(window.tabSystem), (Strings{"DTMF/PHONE (01)", "Generic (02)"}));
    // The tab index stays at 1, which now shows the former system 3.
    EXPECT_EQ(window.tabSystem.Tab(), 1);
    EXPECT_EQ(window.cboType.Text(), "Generic");
    // The references 1, 3 and 2 become 1, 2 and 0: the one to the deleted system is cleared, the
    // one above it moves down by one and the one below it stays.
    EXPECT_EQ(ModeReferences(1), (References{1, 2, 0}));
    EXPECT_EQ(window.lblMaxSig.Text(), "2");

    // Two answers are queued, one for each Delete. The first removes the last tab, the second the
    // only system left.
    answers = {6, 6};
    Click(window.cmdDelete);
    Click(window.cmdDelete);
    EXPECT_EQ(TabCaptions(window.tabSystem), Strings{"None"});
    EXPECT_TRUE(window.picInitialState.isVisible());
    EXPECT_FALSE(window.cmdDelete.Enabled());
    EXPECT_EQ(window.lblActiveSys.Text(), "0");
}

TEST_F(SignallingSystems, DeletingTheLastGenericSystemPutsTheLengthBackTo22) {
    SignallingWindow& window =
        OpenSignalling(SignallingSample{Model::Mobile150, {kDtmf, kGeneric}, true, 40});
    window.tabSystem.SetTab(1);
    Settle();
    EXPECT_EQ(window.txtSigBytes.Text(), "40");
    answers = {6};
    Click(window.cmdDelete);
    EXPECT_EQ(SystemTag(), 22);
    // The record of the remaining DTMF/PHONE system has the common length too, so it must shrink
    // along with the stored length.
    EXPECT_EQ(SystemRecord(1).size(), 22U);
    EXPECT_EQ(veskar::GenericByteCount, 42);
}

TEST_F(SignallingSystems, MovingToAnotherSystemStoresOnlyAfterAChange) {
    SignallingWindow& window =
        OpenSignalling(SignallingSample{Model::Mobile150, {kDtmf, kZvrk, kGeneric}});
    const std::uint32_t before = Changes();
    window.tabSystem.SetTab(1);
    Settle();
    window.tabSystem.SetTab(2);
    Settle();
    window.tabSystem.SetTab(0);
    Settle();
    // A visit to every tab without an edit must not count as a change.
    EXPECT_EQ(Changes(), before);

    const int sidetone = window.chkSidetone.Value();
    Click(window.chkSidetone);
    EXPECT_TRUE(window.cmdReset.Enabled());
    window.tabSystem.SetTab(1);
    Settle();
    // The edit is stored on leaving the tab, without closing the window.
    EXPECT_NE(Changes(), before);
    window.tabSystem.SetTab(0);
    Settle();
    // The box holds 0 or 1, so 1 minus the old value is the toggled state, read back after the
    // return to the tab.
    EXPECT_EQ(window.chkSidetone.Value(), 1 - sidetone);
}

TEST_F(SignallingSystems, UnknownTypesGetTheTypeOfTheirPosition) {
    const std::uint8_t unknown = 0x41;
    SignallingWindow& mobile = OpenSignalling(
        SignallingSample{Model::Mobile150, {unknown, unknown, unknown, unknown}, true, 'Z'});
    EXPECT_EQ(TabCaptions(mobile.tabSystem),
              (Strings{"DTMF/PHONE (01)", "DTMF/PHONE (02)", "DTMF/PHONE (03)", "ZVRK (04)"}));
    // The stored types are checked as well as the captions, since the repair has to reach the
    // codeplug. Positions 3 and 4 lie on either side of the border between the two types.
    EXPECT_EQ(SystemType(3), kDtmf);
    EXPECT_EQ(SystemType(4), kZvrk);
    Click(mobile.cmdClose);

    // A repeater has no DTMF/PHONE: every position becomes ZVRK, as Add makes it.
    SignallingWindow& repeater = OpenSignalling(SignallingSample{Model::Repeater146, {unknown}});
    EXPECT_EQ(TabCaptions(repeater.tabSystem), Strings{"ZVRK (01)"});
    EXPECT_EQ(repeater.cboType.Text(), "ZVRK");
    EXPECT_EQ(SystemType(1), kZvrk);
    // The repair is silent for both models.
    EXPECT_TRUE(boxes.empty());
}

TEST_F(SignallingSystems, AGenericLengthOutOfRangeIsACodeplugError) {
    for (const std::uint8_t tag : {std::uint8_t{0}, std::uint8_t{1}}) {
        SCOPED_TRACE(static_cast<int>(tag));
        LoadImage(SignallingImage(SignallingSample{Model::Mobile150, {kGeneric}, true, 'Z'}));
        veskar::SetHDByteCP(0, 2, tag);  // the damage: an entry length that cannot be
        // Boxes from the round before would otherwise make the comparison with a single box fail.
        boxes.clear();
        // The count is taken after the damage is written, so that only a change made by the
        // attempt to open the window can alter it.
        const std::uint32_t before = Changes();
        Command(4);
        Settle();
        EXPECT_EQ(BoxTexts(), Strings{kCodeplugError});
        EXPECT_EQ(boxes[0].caption, "Error");
        EXPECT_FALSE(SignallingLoaded());
        EXPECT_EQ(Changes(), before);
    }
}

}  // namespace
}  // namespace signalling_test
