/*
 * Turns a 32-bit model code into display texts and band settings. A code is first looked up to get
 * a row number, and that number then selects the settings, so the two tables must stay in step:
 * settings element n belongs to model row n + 1. Row 0 stands for an unknown model and has texts
 * but no settings. ModelCode and BandClass are shared state that code elsewhere in the library
 * sets.
 */
#include "radios/model_table.h"

namespace quendal {

// Stays 0 until IdentifyModel stores a code here.
std::uint32_t ModelCode = 0;
std::int16_t BandClass = kVhfBandClass;

// A new model needs its settings at the matching position in kRowSettings and a larger kModelRows.
// A new mobile or repeater code must also fall within the ranges in RadioKindOfModelCode, or the
// radio is taken for a portable.
const ModelRow ModelTable[kModelRows] = {
    {0xFFFFFFFF, "Unknown     ", "Unknown     ", "Unknown      ", "**", "**"},
    {0x3101000C, "M61KTW27E4QB", "Belmor M8630", "136 - 160 MHz", "20/24", "10-25"},
    {0x3102000C, "M72KTW27E5QB", "Belmor M8630", "150 - 174 MHz", "20/24", "40"},
    {0x3103000C, "M73KTW27E5QB", "Belmor M8630", "450 - 474 MHz", "20/24", "40"},
    {0x3104000C, "M73KTW27E7QB", "Belmor M8630", "470 - 494 MHz", "20/24", "40"},
    {0x3105000C, "M73KTW27E8QB", "Belmor M8630", "490 - 514 MHz", "20/24", "25-35"},
    {0x3201000E, "P58HRV27U4QB", "Belmor P8630", "136 - 160 MHz", "2", "5"},
    {0x3202000E, "P58HRV27U5QB", "Belmor P8630", "150 - 174 MHz", "2", "5"},
    {0x3203000E, "P59HRV27U5QB", "Belmor P8630", "450 - 470 MHz", "2", "4"},
    {0x3204000E, "P59HRV27U6QB", "Belmor P8630", "470 - 494 MHz", "2", "4"},
    {0x3205000E, "P59HRV27U7QB", "Belmor P8630", "490 - 514 MHz", "2", "4"},
    {0x3206000E, "P58HRV27U4QB", "Belmor P8630", "136 - 160 MHz", "16", "5"},
    {0x3207000E, "P58HRV27S5QB", "Belmor P8630", "150 - 174 MHz", "16", "5"},
    {0x3208000E, "P59HRV27S5QB", "Belmor P8630", "450 - 470 MHz", "16", "4"},
    {0x3209000E, "P59HRV27S6QB", "Belmor P8630", "470 - 494 MHz", "16", "4"},
    {0x320A000E, "P59HRV27S7QB", "Belmor P8630", "490 - 514 MHz", "16", "4"},
    {0x320B000D, "P59HRX27S4QB", "Belmor P8630", "136 - 160 MHz", "16", "5"},
    {0x320C000D, "P58HRX27S5QB", "Belmor P8630", "150 - 174 MHz", "16", "5"},
    {0x320D000D, "P59HRX27S5QB", "Belmor P8630", "450 - 470 MHz", "16", "4"},
    {0x320E000D, "P59HRX27S6QB", "Belmor P8630", "470 - 490 MHz", "16", "4"},
    {0x320F000D, "P59HRX27S7QB", "Belmor P8630", "490 - 510 MHz", "16", "4"},
    {0x3301000F, "M72BNW27S4QB", "Belmor R8630", "136 - 162 MHz", "16", "25-50"},
    {0x3302000F, "M72BNW27S5QB", "Belmor R8630", "146 - 174 MHz", "16", "25-50"},
    {0x3303000F, "M73BNW27S5QB", "Belmor R8630", "444 - 474 MHz", "16", "25-45"},
    {0x3304000F, "M73BNW27S7QB", "Belmor R8630", "465 - 495 MHz", "16", "25-45"},
    {0x3305000F, "M73BNW27S8QB", "Belmor R8630", "490 - 520 MHz", "16", "25-45"},
};

namespace {

constexpr ModelFamily kM = ModelFamily::Mobile;
constexpr ModelFamily kP2 = ModelFamily::TwoChannelPortable;
constexpr ModelFamily kP16 = ModelFamily::SixteenChannelPortable;
constexpr ModelFamily kR = ModelFamily::Repeater;

// Rows 1..25, in table order.
constexpr ModelSettings kRowSettings[kModelRows - 1] = {
    {kM, 1, 8},   {kM, 2, 8},   {kM, 4, 7},   {kM, 5, 7},   {kM, 6, 7},
    {kP2, 1, 8},  {kP2, 2, 8},  {kP2, 3, 7},  {kP2, 5, 7},  {kP2, 6, 7},
    {kP16, 1, 8}, {kP16, 2, 8}, {kP16, 3, 7}, {kP16, 5, 7}, {kP16, 6, 7},
    {kP16, 1, 8}, {kP16, 2, 8}, {kP16, 3, 7}, {kP16, 5, 7}, {kP16, 6, 7},
    {kR, 1, 8},   {kR, 9, 8},   {kR, 10, 7},  {kR, 5, 7},   {kR, 6, 7},
};

}  // namespace

// Result 0 covers both a code that no row holds and 0xFFFFFFFF, the code of row 0 itself. For
// example, 0x3302000F gives row 22.
int FindModelRow(std::uint32_t code) {
    for (int row = 0; row < kModelRows; ++row) {
        if (ModelTable[row].code == code) {
            return row;
        }
    }
    return 0;
}

// Row 0 gives null, so a caller that passes on the result of FindModelRow must test for it. Row 22
// reads element 21: a repeater with band index 9 and band class 8.
const ModelSettings* ModelSettingsOfRow(int row) {
    if (row < 1 || row >= kModelRows) {
        return nullptr;
    }
    return &kRowSettings[row - 1];
}

}  // namespace quendal
