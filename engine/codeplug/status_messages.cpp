/*
 * Holds the fixed list of numbered status texts and puts one of them into a window control. A
 * text's number is its position in the array, so the order matters to callers: a new text belongs
 * at the end with kCount raised, because an insertion would renumber everything after it. Show
 * passes its number to Get, which turns a number outside the array into the empty text, so the
 * control receives a valid string either way. The texts do not change at run time, and a
 * continuation line is a separate entry that has to be requested by its own number.
 */
#include "codeplug/status_messages.h"

namespace quendal {
namespace {

// Texts 9, 12, 14, 19, 22, 49 and 77 continue the text before them as a second line.
constexpr const char* kStatusTexts[StatusMessageTable::kCount] = {
    "",                                                // 0
    "Accessing Serial Bus. Please Wait.",              // 1
    "",                                                // 2
    "Initializing Memory. Please Wait.",               // 3
    "Decoding Codeplug Data. Please Wait.",            // 4
    "Use UP / DOWN Arrows To Change Value.",           // 5
    "Use Function Keys For Selection.",                // 6
    "Key Not Defined.  See Menu Below.",               // 7
    "Replacement Procedures.",                         // 8
    " Must Be Performed In Sequence.",                 // 9
    "Help File Not Found.",                            // 10
    "Transmitter Must Be Keyed Before",                // 11
    " Adjusting Value.",                               // 12
    "Transmitter Must Be De-Keyed Before",             // 13
    " Programming New Value.",                         // 14
    "Adjustment At MINIMUM Value.",                    // 15
    "Adjustment At MAXIMUM Value.",                    // 16
    "Blank RECEIVE Frequencies Not Allowed",           // 17
    "Value Outside Range For This Model.",             // 18
    " Please Refer To Service Manual.",                // 19
    "Value Out Of Range.",                             // 20
    "Not Available For This Model;",                   // 21
    " Please Refer To Catalog Sheet.",                 // 22
    "Not A Valid Entry.",                              // 23
    "Not A Valid Code.",                               // 24
    "No HELP Available.",                              // 25
    "Reading Codeplug From Archive Disk.",             // 26
    "Saving Data To Archive Disk.",                    // 27
    "Path Does Not Exist.",                            // 28
    "Archive File Not Found.",                         // 29
    "S/N Not In Archive.",                             // 30
    "S/N Already In Archive.",                         // 31
    "Archive Updated OK.",                             // 32
    "Archive NOT Updated.",                            // 33
    "Radio Communications OK.",                        // 34
    "Radio Communications Failed.",                    // 35
    "Printing. Please Wait.",                          // 36
    "Print Complete.",                                 // 37
    "Printer Out of Paper. Print Aborted.",            // 38
    "Printer Not Ready.",                              // 39
    "Print Aborted.",                                  // 40
    "Serial Bus Failure: Bus Timeout.",                // 41
    "Serial Bus Failure: Busy Line Locked.",           // 42
    "Serial Bus Failure: Power Fault.",                // 43
    "Serial Bus Failure: Protocol Error.",             // 44
    "Serial Bus Failure.",                             // 45
    "SCAN Not Enabled.",                               // 46
    "PHONE Is Disabled.",                              // 47
    "Value Outside NORMAL Operating Range",            // 48
    " For This Model.",                                // 49
    "Not A Valid Mode.",                               // 50
    "",                                                // 51
    "",                                                // 52
    "Insufficient Disk Space",                         // 53
    "Enter New Path OR Insert New Disk",               // 54
    "Empty Archive File",                              // 55
    "Press F7 AGAIN to Delete File",                   // 56
    "Can not Restore an Archive to itself.",           // 57
    "Source and Target paths are identical",           // 58
    "Can not Update an Archive to itself.",            // 59
    "Source and Target paths are identical",           // 60
    "Directory Created",                               // 61
    "Archive NOT Created",                             // 62
    "Directory Created",                               // 63
    "Directory Already Exists",                        // 64
    "Status Lines",                                    // 65
    "Saved",                                           // 66
    "Archive File Not Found",                          // 67
    "Invalid Archive File",                            // 68
    "Consult User's Manual",                           // 69
    "Error occurred in creation",                      // 70
    "File already exists",                             // 71
    "Invalid Path.",                                   // 72
    "Invalid Model Number",                            // 73
    "Invalid Serial Number",                           // 74
    "Default File Error",                              // 75
    "This function NOT",                               // 76
    " allowed for this field",                         // 77
    "Current File:",                                   // 78
    "*** Reading Radio, Please Wait! ***",             // 79
    "Valid Range is:  ",                               // 80
    "Invalid Channel Frequency",                       // 81
    "Try the Up/Down arrows",                          // 82
    "Phone Numbers CANNOT contains dashes or spaces",  // 83
    "",                                                // 84
    "There are NO Phone Entries",                      // 85
    "There are NO Signalling Systems",                 // 86
    "Press F8 to ADD Systems",                         // 87
    "Coarse Squelch + Adder",                          // 88
    "CANNOT Exceed 15!!",                              // 89
    "Serial Bus Error:",                               // 90
    "#1 - Parity Error",                               // 91
    "#2 - No Acknowledge",                             // 92
    "#3 - Inter-Packet Delay Violation",               // 93
    "#4 - Invalid Checksum",                           // 94
    "#5 - Power Failure",                              // 95
    "#6 - Multiple Collisions",                        // 96
    "#7 - Invalid Opcode",                             // 97
    "#8 - Negative Acknowledge",                       // 98
    "#9 - No-Program Acknowledge",                     // 99
    "Function Not Available While Keyed.",             // 100
    "Invalid Format",                                  // 101
    "Please Correct Entry",                            // 102
    "Update Successful",                               // 103
    "Invalid Archive Directory",                       // 104
    "Spaces/Dashes in the middle are not allowed.",    // 105
    "Invalid Access Codes",                            // 106
    "Invalid Deaccess Codes",                          // 107
    "No such file or directory.",                      // 108
    "File has been deleted.",                          // 109
    "No Generic Signalling files found",               // 110
    "Too many files in the directory",                 // 111
    "Initialize Successful",                           // 112
    "Unknown Radio",                                   // 113
    "Radio Successful",                                // 114
    "Archive Successful",                              // 115
    "Error Open File",                                 // 116
    "Click On Arrow to select from the list.",         // 117
    "Invalid Key Entered.",                            // 118
    "Signalling Squelch Must be Enabled.",             // 119
    "Codeplug is Full.",                               // 120
    "Add Successful",                                  // 121
    "Delete Successful",                               // 122
    "Unknown Archive",                                 // 123
    "Invalid Signalling Type",                         // 124
    "Invalid Data Entered",                            // 125
    "Operation Was Aborted.",                          // 126
    "Operation Was Successful.",                       // 127
    "Printing, Please Wait.",                          // 128
    "*** Cloning Radio, Please Wait! ***",             // 129
    "*** Verifying Radio, Please Wait! ***",           // 130
    "*** Programing Radio, Please Wait! ***",          // 131
    "*** Reading Archive, Please Wait! ***",           // 132
    "*** Writing Archive, Please Wait! ***",           // 133
    "Copy Successful",                                 // 134
    "Use PageUp/PageDown for Previous/Next Mode.",     // 135
    "Can not delete the last conventional channel.",   // 136
};

}  // namespace

// The object is only a pointer to the constant array above, so building or copying one is cheap
// and every copy reads the same texts. The array is initialised at compile time and lives for the
// whole program, so the pointer needs no cleanup and is good even for a table built while other
// globals are still being set up. kCount fixes the array's size: one text too many fails to
// compile, but one too few would leave a null pointer at the end, so count and list have to change
// together.
StatusMessageTable::StatusMessageTable() : texts_(kStatusTexts) {}

// Replaces what the control holds with a single text. Number 9, for example, puts only " Must Be
// Performed In Sequence." into the window, without text 8 before it, so a two-line message takes
// two calls. A number outside the table, like a number whose entry is blank, ends with an empty
// control rather than with the previous message left standing.
void StatusMessageTable::Show(platform::Hwnd window, int n) const {
    // The reset has to come first: on a combo box it removes the list entries and also clears the
    // edit part, so a reset after SetWindowText would wipe the new text.
    platform::SendMessage(window, platform::kMsgComboResetContent, 0, 0);
    // Get does not return null for any number, so its result goes straight into the call without a
    // check.
    platform::SetWindowText(window, Get(n));
}

// The result points to a string literal. The caller does not own it and must not free it or write
// to it, but may keep the pointer for as long as the program runs. Entries 0, 2, 51, 52 and 84 are
// empty texts as well, so an empty result does not tell whether the number was out of range.
const char* StatusMessageTable::Get(int n) const {
    // Both ends need the test because n is signed: -1 would read before the array, and 137, equal
    // to kCount, one past its end. The last number that passes is 136.
    if (n < 0 || n >= kCount) {
        // An empty string instead of a null pointer lets Show use the result as text directly.
        return "";
    }
    // The number is the index, with no offset: 34 gives "Radio Communications OK." and 35 gives
    // "Radio Communications Failed."
    return texts_[n];
}

}  // namespace quendal
