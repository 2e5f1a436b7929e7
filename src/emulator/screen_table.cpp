// The screen records, the background texts of the parameter screens and the firmware's notices.
#include "emulator/device_text.h"
#include "emulator/screens.h"

namespace devemu {

namespace {

// Each newline starts the next screen row, and the rows match the targets of the screen's record
// by position: PROGRAM leads to 1, RUN to 2, PARAMETERS to 3 and UTILITIES to 16. Reordering a
// text means reordering its targets.
constexpr DeviceText kMainMenuText("PROGRAM\nRUN\nPARAMETERS\nUTILITIES");
constexpr DeviceText kProgramMenuText("EDIT\nDELETE\nTRANSFER\nMODBUS COFG");
constexpr DeviceText kRunStartText("CONTINUE\nRESET\n");
// Screens 4 and 5 share this text but not their targets: 3, 21 and 22 for the parameters, 6, 23
// and 24 for the settings. A changed row affects both.
constexpr DeviceText kExitMenuText("EDIT\nSAVE & EXIT\nEXIT");
constexpr DeviceText kRunMenuText("PAUSE\nSTOP\nPAR RUN\nPRG RUN");
// ESC stands in columns 8 to 10 of the last row here, while kStatusText has it at column 0.
constexpr DeviceText kRunResetText("I\n\nQ\n        ESC ");
// Serves twice, as the text of screen 15 and as the background of the status type in kTypeTexts.
constexpr DeviceText kStatusText("I\n\nQ\nESC");
// These rows open parameter types instead of further screens, so their targets in screen 16 are
// type numbers.
constexpr DeviceText kUtilitiesText("SET CLOCK\nPASSWORD\nEXT MOD\nBACKLIT CONF");
constexpr DeviceText kEditExitText("EDIT\nSAVE & EXIT\nEXIT\nSHOW ERROR");
// Shown by screen 33, which waits for confirmation, and by screen 26, which deletes, so the
// display reads the same through both steps. kDeleteAllText does this for screens 34 and 27.
constexpr DeviceText kDeleteText("DELETE!");
constexpr DeviceText kDeleteAllText("DELETE ALL!");
constexpr DeviceText kPcToDeviceText("PC>DEVICE\n\n    ...WAIT");
constexpr DeviceText kDeviceToPcText("DEVICE>PC\n\n    ...WAIT");
constexpr DeviceText kDeviceToCardText("DEVICE>CARD\n\n    ...WAIT");
constexpr DeviceText kCardToDeviceText("CARD>DEVICE\n\n    ...WAIT");
// The targets of screen 35 follow the order of these rows and are therefore 31, 30, 32 and not
// ascending.
constexpr DeviceText kTransferText("CARD>DEVICE\nDEVICE>CARD\nDELETE CARD");
constexpr DeviceText kFailedText("OPERATION\nFAILED");
constexpr DeviceText kErrorTwelveText("ERROR NO 12");
constexpr DeviceText kMasterModeText("DEVICE IN\nPC AS MASTER\nMODE");

// Key tables.
constexpr std::array<uint8_t, kKeys> kMenuKeys{0, kMenuBack, kMenuPrevious, 0, 0, 0, kMenuEnter, kMenuNext};
// Key 1 has no entry, so screens 4, 5 and 17 cannot be left by going back; one of their rows has
// to be chosen.
constexpr std::array<uint8_t, kKeys> kExitMenuKeys{0, 0, kMenuPrevious, 0, 0, 0, kMenuEnter, kMenuNext};
// The codes run without a gap from 16, so the code minus 16 is the key number; kLadderKeyTable
// does the same from 8.
constexpr std::array<uint8_t, kKeys> kParameterKeyTable{16, 17, 18, 19, 20, 21, 22, 23};
constexpr std::array<uint8_t, kKeys> kLadderKeyTable{8, 9, 10, 11, 12, 13, 14, 15};
constexpr std::array<uint8_t, kKeys> kZKeyKeys{0, 0, 0, 0, uint8_t{kParameterKeys + 4}, 0, 0, 0};
// Keys 1, 2, 4 and 7 carry the same codes as in kLadderKeyTable and the other four are blank, so
// the two tables have to change together.
constexpr std::array<uint8_t, kKeys> kRunViewKeys{0, 9, 10, 0, 12, 0, 0, 15};
constexpr std::array<uint8_t, kKeys> kOkOnlyKeys{0, 0, 0, 0, 0, 0, kMenuEnter, 0};
// HandleErrorListKey interprets these actions; the enter key has no entry because the list offers
// nothing to open.
constexpr std::array<uint8_t, kKeys> kErrorListKeys{0, kErrorBack, kErrorPrevious, 0, 0, 0, 0, kErrorNext};
// Enter moves on to the screen that carries out the deletion, and key 1 leaves without it.
constexpr std::array<uint8_t, kKeys> kConfirmKeys{0, kMenuBack, 0, 0, 0, 0, kMenuEnter, 0};
constexpr std::array<uint8_t, kKeys> kEscOnlyKeys{0, kMenuBack, 0, 0, 0, 0, 0, 0};
constexpr std::array<uint8_t, kKeys> kUnhandledKeys{25, 25, 25, 25, 25, 25, 25, 25};
constexpr std::array<uint8_t, kKeys> kNoKeys{};

// Combined with the item count in the first value of a record, as in 4 | P, so this bit must lie
// clear of the counts.
constexpr uint8_t P = kProtected;
constexpr uint8_t N = kNoScreen;
constexpr uint8_t S1 = kSubmenu, A2 = kActionItem, T3 = kParameterItem;

}  // namespace

// clang-format off
const std::array<ScreenRecord, kScreens> kScreenTable{{
    /*  0 */ {4,     N,  kMainMenuText.data(),     {S1, S1, S1, S1}, {1, 2, 3, 16}, kMenuKeys},
    /*  1 */ {4 | P, 0,  kProgramMenuText.data(),  {S1, S1, S1, S1}, {18, 33, 35, 8}, kMenuKeys},
    /*  2 */ {2,     0,  kRunStartText.data(),     {S1, S1}, {15, 14}, kMenuKeys},
    /*  3 */ {1 | P, 4,  nullptr,                  {A2}, {kBrowseBlocksAction}, kNoKeys},
    /*  4 */ {3,     0,  kExitMenuText.data(),     {S1, S1, S1}, {3, 21, 22}, kExitMenuKeys},
    /*  5 */ {3,     0,  kExitMenuText.data(),     {S1, S1, S1}, {6, 23, 24}, kExitMenuKeys},
    /*  6 */ {1,     16, nullptr,                  {A2}, {kParameterScreenAction}, kParameterKeyTable},
    /*  7 */ {1 | P, 4,  nullptr,                  {A2}, {kParameterScreenAction}, kParameterKeyTable},
    /*  8 */ {1,     1,  nullptr,                  {A2}, {kModbusAction}, kParameterKeyTable},
    /*  9 */ {1,     N,  nullptr,                  {A2}, {kParameterScreenAction}, kZKeyKeys},
    /* 10 */ {1,     18, nullptr,                  {A2}, {kParameterScreenAction}, kParameterKeyTable},
    /* 11 */ {4,     15, kRunMenuText.data(),      {S1, S1, S1, S1}, {12, 13, 3, 19}, kMenuKeys},
    /* 12 */ {1,     15, nullptr,                  {A2}, {kPauseAction}, kNoKeys},
    /* 13 */ {1,     15, nullptr,                  {A2}, {kStopAction}, kNoKeys},
    /* 14 */ {1,     N,  kRunResetText.data(),     {A2}, {kRunResetAction}, kNoKeys},
    /* 15 */ {1,     11, kStatusText.data(),       {T3}, {kStatusType}, kUnhandledKeys},
    /* 16 */ {4 | P, 0,  kUtilitiesText.data(),    {T3, T3, T3, T3}, {kClockType, kPasswordSetType, kExtensionType, kBacklightType}, kMenuKeys},
    /* 17 */ {4,     0,  kEditExitText.data(),     {S1, S1, S1, S1}, {20, 21, 22, 25}, kExitMenuKeys},
    /* 18 */ {1,     17, nullptr,                  {A2}, {kLadderEditorAction}, kLadderKeyTable},
    /* 19 */ {1 | P, 11, nullptr,                  {A2}, {kLadderEditorAction}, kRunViewKeys},
    /* 20 */ {1,     1,  nullptr,                  {A2}, {kResumeEditorAction}, kOkOnlyKeys},
    /* 21 */ {1,     0,  nullptr,                  {A2}, {kSaveParametersAction}, kNoKeys},
    /* 22 */ {1,     0,  nullptr,                  {A2}, {kDiscardParametersAction}, kNoKeys},
    /* 23 */ {1,     0,  nullptr,                  {A2}, {kSaveSettingsAction}, kNoKeys},
    /* 24 */ {1,     0,  nullptr,                  {A2}, {kDiscardSettingsAction}, kNoKeys},
    /* 25 */ {1,     18, nullptr,                  {A2}, {kProgramCheckAction}, kErrorListKeys},
    /* 26 */ {1,     1,  kDeleteText.data(),       {A2}, {kDeleteProgramAction}, kNoKeys},
    /* 27 */ {1,     0,  kDeleteAllText.data(),    {A2}, {kDeleteAllAction}, kNoKeys},
    /* 28 */ {1,     35, kPcToDeviceText.data(),   {A2}, {11}, kNoKeys},
    /* 29 */ {1,     35, kDeviceToPcText.data(),   {A2}, {13}, kNoKeys},
    /* 30 */ {1,     35, kDeviceToCardText.data(), {A2}, {kDeviceToCardAction}, kNoKeys},
    /* 31 */ {1,     35, kCardToDeviceText.data(), {A2}, {kCardToDeviceAction}, kNoKeys},
    /* 32 */ {1,     35, kCardToDeviceText.data(), {A2}, {kDeleteCardAction}, kNoKeys},
    /* 33 */ {1,     1,  kDeleteText.data(),       {S1}, {26}, kConfirmKeys},
    /* 34 */ {1,     0,  kDeleteAllText.data(),    {S1}, {27}, kConfirmKeys},
    /* 35 */ {3,     0,  kTransferText.data(),     {S1, S1, S1}, {31, 30, 32}, kMenuKeys},
    /* 36 */ {0,     35, kFailedText.data(),       {}, {}, kEscOnlyKeys},
    /* 37 */ {1,     0,  kErrorTwelveText.data(),  {T3}, {15}, kEscOnlyKeys},
    /* 38 */ {1,     0,  kMasterModeText.data(),   {S1}, {N}, kNoKeys},
}};
// clang-format on

const ScreenRecord& ScreenOf(uint8_t screen) {
    // A number outside the table yields the main menu, so the returned reference is valid for any
    // input.
    return kScreenTable[screen < kScreens ? screen : uint8_t{kMainMenu}];
}

uint8_t CurrentKeyAction(uint8_t key) {
    // The range test protects the key table, which has just kKeys entries.
    return key < kKeys ? CurrentScreen().keys[key] : static_cast<uint8_t>(kNoAction);
}

namespace {

constexpr DeviceText kTimerBackground("   {TRG  }\n   {RES  |\n   |     |\n   |     |");
constexpr DeviceText kCounterBackground("      |\n DIR  |  RET CNT  }\n RES  |");
// The colon at column 6 leaves columns 4-5 and 7-8 blank, two digits on either side of it.
constexpr DeviceText kTimeSwitchBackground("   |     |\n   |     }\nON |  :  |\nOFF|  :  |");
constexpr DeviceText kAnalogBackground("    ANALOG\nV  {     |\n   |     }\nV  {     |");
constexpr DeviceText kCompareBackground("   COMPARE\nC  {     |\n   |     }\nC  {     |");
// Rows 0 and 2 are captions and rows 1 and 3 hold the separators: slashes at columns 2 and 5, the
// colon at column 2, with two blank columns before each.
constexpr DeviceText kClockBackground("DD/MM/YY\n  /  /\nHH:MM\n  :");
constexpr DeviceText kExtensionBackground(" EXTENSION\n  MODULES");
constexpr DeviceText kBacklightBackground("  BACKLIT\n  CONFIG.");
// Differs from kPasswordNoneBackground in one character, the mark at column 10 of the last row.
constexpr DeviceText kPasswordSetBackground("  PASSWORD\n\n\n          @");
constexpr DeviceText kPasswordNoneBackground("  PASSWORD\n\n\n          $");
constexpr DeviceText kModbusBackground("SLV ID\nBAUD\nPARITY\nSTOPBIT");
constexpr DeviceText kZKeyBackground("Z\nZ\nZ\nZ");

// Indexed by screen type, so the order has to follow the type numbers; timers fill entries 0 and
// 1, compares 5 and 6. Raising kScreenTypes without adding a text would leave a null pointer at
// the end.
constexpr std::array<const uint8_t*, kScreenTypes> kTypeTexts{
    kTimerBackground.data(),       kTimerBackground.data(),
    kCounterBackground.data(),     kTimeSwitchBackground.data(),
    kAnalogBackground.data(),      kCompareBackground.data(),
    kCompareBackground.data(),     kClockBackground.data(),
    kExtensionBackground.data(),   kBacklightBackground.data(),
    kPasswordSetBackground.data(), kPasswordNoneBackground.data(),
    kModbusBackground.data(),      kStatusText.data(),
    kZKeyBackground.data(),
};

constexpr DeviceText kSpecialText("SPECIAL\nFUNCTIONS\nNOT USED.");
constexpr DeviceText kInvalidText("INVALID\nPASSWORD\n...try later");
constexpr DeviceText kEnabledText("PASSWORD\nENABLED...");
constexpr DeviceText kDisabledText("PASSWORD\nDISABLED...");
constexpr DeviceText kSavingText("SAVING DATA\n    ...WAIT");
constexpr DeviceText kInitialisingText("INIALIZING\nDEVICE DATA\n    ...WAIT");
constexpr DeviceText kOverflowText("LINE\nOVERFLOW");
constexpr DeviceText kLockedText("PARAMETER\nLOCKED");
constexpr DeviceText kNoErrorText("NO ERROR");
constexpr DeviceText kElementErrorText("LadEle ERR");

}  // namespace

const uint8_t* ScreenTypeText(uint8_t type) {
    // An unknown type gets the timer background, so callers receive a text and not null.
    return type < kScreenTypes ? kTypeTexts[type] : kTimerBackground.data();
}

namespace Notice {
// The notices point into constants of static storage duration, so the pointers stay valid for the
// whole run and need no release.
const uint8_t* const kSpecialFunctionsNotUsed = kSpecialText.data();
const uint8_t* const kInvalidPassword = kInvalidText.data();
const uint8_t* const kPasswordEnabled = kEnabledText.data();
const uint8_t* const kPasswordDisabled = kDisabledText.data();
const uint8_t* const kSavingData = kSavingText.data();
const uint8_t* const kInitialising = kInitialisingText.data();
const uint8_t* const kLineOverflow = kOverflowText.data();
const uint8_t* const kParameterLocked = kLockedText.data();
const uint8_t* const kNoError = kNoErrorText.data();
const uint8_t* const kElementTableError = kElementErrorText.data();
}  // namespace Notice

}  // namespace devemu
