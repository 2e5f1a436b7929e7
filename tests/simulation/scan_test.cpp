// The scan's networks and coils: which contacts a coil sees in the same scan and which one scan later, and the
// priorities of reset, set, direct and pulse coils.
#include "scan_fixture.h"

namespace {

using Scan = ScanTest;

TEST_F(Scan, SeriesAndParallelContacts) {
    Load({Rung("I1").Or(1, "I2").And("/I3").Or(2, "M1").Coil("Q1")});
    Start();
    const struct {
        std::vector<std::string> on;
        bool q1;
    } cases[] = {{{}, false}, {{"I1"}, true}, {{"I2"}, true}, {{"I1", "I3"}, false}, {{"I3"}, false}};
    for (const auto& c : cases) {
        gblnSimulatedInputs.fill(false);
        for (const auto& input : c.on) Switch(input, true);
        RunScan();
        EXPECT_EQ(IsOn("Q1"), c.q1) << testing::PrintToString(c.on);
    }
}

TEST_F(Scan, ACoilReachesItsContactsOneScanLater) {
    Load({Rung("Q1").Coil("M1"), Rung("I1").Coil("Q1")});
    Start();
    SwitchOn({"I1"});
    RunScan();
    EXPECT_TRUE(IsOn("Q1"));
    EXPECT_FALSE(IsOn("M1"));
    RunScan();
    EXPECT_TRUE(IsOn("M1"));
}

TEST_F(Scan, JoiningLinksConductAndMessagesStayOff) {
    Load({Rung("I1").And("-").And("-").Coil("Q1"), Rung("X1").Coil("Q2"), Rung("/X2").Coil("Q3"),
          Rung("I2").Coil("X1")});
    Start();
    SwitchOn({"I1", "I2"});
    RunScan();
    RunScan();
    EXPECT_TRUE(IsOn("Q1"));
    EXPECT_FALSE(IsOn("Q2"));
    EXPECT_TRUE(IsOn("Q3"));
}

// Each row drives Q1 (an output) and M1 (a relay) through coils of the listed functions, switched by I1-I4 in that
// order, and gives their states after each of three scans.
struct CoilCase {
    const char* name;
    std::vector<CoilFunction> functions;
    std::vector<std::string> scans;  // the inputs on in each scan, as "1010" for I1 and I3
    const char* q1;                  // after each scan
    const char* m1;
};

const CoilCase kCoilCases[] = {
    {"ResetWinsOverSet", {CoilFunction::Set, CoilFunction::Reset}, {"11", "10", "01"}, "010", "010"},
    {"SetLatches", {CoilFunction::Set, CoilFunction::Reset}, {"10", "00", "00"}, "111", "111"},
    {"DirectFollows", {CoilFunction::Direct}, {"1", "0", "1"}, "101", "101"},
    {"SetWinsOverDirect", {CoilFunction::Direct, CoilFunction::Set}, {"01", "00", "10"}, "101", "101"},
    {"DirectHidesPulse", {CoilFunction::Direct, CoilFunction::Pulse}, {"01", "00", "01"}, "000", "000"},
    {"PulseTogglesOncePerEdge", {CoilFunction::Pulse}, {"1", "1", "0"}, "111", "111"},
    {"PulseTogglesBack", {CoilFunction::Pulse}, {"1", "0", "1"}, "110", "110"},
};

void PrintTo(const CoilCase& c, std::ostream* out) {
    *out << c.name;
}

class CoilPriorities : public ScanTest, public testing::WithParamInterface<CoilCase> {};

TEST_P(CoilPriorities, DecideTheElement) {
    const CoilCase& c = GetParam();
    std::vector<Rung> rungs;
    for (size_t k = 0; k < c.functions.size(); ++k) {
        const std::string input = "I" + std::to_string(k + 1);
        rungs.push_back(Rung(input).Coil("Q1", c.functions[k]));
        rungs.push_back(Rung(input).Coil("M1", c.functions[k]));
    }
    Load(rungs);
    Start();
    std::string q1, m1;
    for (const std::string& scan : c.scans) {
        gblnSimulatedInputs.fill(false);
        for (size_t k = 0; k < scan.size(); ++k) Switch("I" + std::to_string(k + 1), scan[k] == '1');
        RunScan();
        q1 += IsOn("Q1") ? '1' : '0';
        m1 += IsOn("M1") ? '1' : '0';
    }
    EXPECT_EQ(q1, c.q1);
    EXPECT_EQ(m1, c.m1);
}

INSTANTIATE_TEST_SUITE_P(Scan, CoilPriorities, testing::ValuesIn(kCoilCases),
                         [](const auto& info) { return std::string(info.param.name); });

// An output without a coil is off; a relay without a coil keeps whatever it holds.
TEST_F(Scan, ElementsWithoutCoils) {
    Load({Rung("I1").Coil("Q1")});
    Start();
    SetElementState(ElementKind::Q, 1, true);
    SetElementState(ElementKind::M, 4, true);
    RunScan();
    EXPECT_FALSE(IsOn("Q2"));
    EXPECT_TRUE(IsOn("M5"));
}

TEST_F(Scan, LampsShowTheOutputs) {
    Load({Rung("I1").Coil("Q2"), Rung("I2").Coil("W4")});
    gintExtModules = {0, 0, 1};
    Start();
    SwitchOn({"I1", "I2"});
    RunScan();
    std::array<bool, kOutputLampCount> expected{};
    expected[1] = expected[15] = true;
    EXPECT_EQ(gblnOutputLamps, expected);
    gintExtModules = {0, 0, 0};
}

// The scan reads every switch, fitted module or not, and the extension inputs land in their own ranges.
TEST_F(Scan, ReadsTheInputsOfEveryRow) {
    Load({Rung("J3").Coil("Q1"), Rung("L8").Coil("Q2")});
    Start();
    SwitchOn({"J3", "L8"});
    RunScan();
    EXPECT_TRUE(IsOn("J3"));
    EXPECT_TRUE(IsOn("L8"));
    EXPECT_TRUE(IsOn("Q1"));
    EXPECT_TRUE(IsOn("Q2"));
    EXPECT_FALSE(IsOn("I3"));
}

TEST_F(Scan, InputsFromTheDeviceAreLeftAlone) {
    Load({Rung("I1").Coil("Q1")});
    Start();
    SetElementState(ElementKind::I, 0, true);  // as the device read puts it
    ASSERT_EQ(RunLadderScan(InputSource::Device), ScanResult::GoOn);
    EXPECT_TRUE(IsOn("Q1"));
}

TEST_F(Scan, DamagedTablesStopTheScanWithAMessage) {
    Load({Rung("I1").Coil("Q1")});
    Start();
    gCompiledNetwork.and1.term[1] = 600;  // no such state entry
    EXPECT_EQ(RunLadderScan(InputSource::SimulatedIo), ScanResult::Stop);
    ASSERT_EQ(user.Messages().size(), 1u);
    EXPECT_EQ(user.Messages()[0].icon, Icon::Critical);
}

TEST_F(Scan, EveryScanIsAnnounced) {
    Load({Rung("I1").Coil("Q1")});
    Start();
    int scans = 0;
    const auto connection =
        QObject::connect(&TheSimulationEvents(), &SimulationEvents::ScanCompleted, [&] { ++scans; });
    RunScan();
    RunScan();
    QObject::disconnect(connection);
    EXPECT_EQ(scans, 2);
}

}  // namespace
