// End-to-end runs of zelto-cli complex, checked against std::complex.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <functional>
#include <numbers>
#include <sstream>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "tests/cli/case_names.h"
#include "tests/cli/run_cli.h"

namespace {

using zelto::testing_support::case_name;
using zelto::testing_support::zelto_cli;
using cplx = std::complex<double>;
using nlohmann::json;

constexpr double pi = std::numbers::pi;

// Turns degrees into radians before std::polar: from_degrees(2, 30) is 2·(cos 30°, sin 30°), about
// 1.732 + 1i.
cplx from_degrees(double modulus, double angle) {
    return std::polar(modulus, angle * pi / 180);
}

// Level 0 as printed: signed modulus and angle in degrees.
cplx printed_value(const std::string& out) {
    // Reads the first two whitespace-separated numbers of the printed line: from "5
    // 53.130102354156" it takes modulus 5 and angle 53.13. If reading fails, the zeros stay and
    // the comparison fails.
    std::istringstream in(out);
    double modulus = 0, angle = 0;
    in >> modulus >> angle;
    return from_degrees(modulus, angle);
}

// The --separators ., option makes captions use '.' for grouping and ',' for decimals. Parsing
// with exceptions off turns bad output into a discarded value instead of a throw, and the status
// check is non-fatal, so the caller's own checks still report.
json complex_json(const std::string& args) {
    const auto run = zelto_cli("complex --json --separators ., " + args);
    EXPECT_EQ(run.status, 0) << args;
    return json::parse(run.out, nullptr, false);
}

// Rebuilds level i from the modulus and the angle in degrees reported in the JSON.
cplx level(const json& j, int i) {
    return from_degrees(j["levels"][i]["modulus"], j["levels"][i]["angle"]);
}

// Within the fifteen significant digits every value passes through.
void expect_near(cplx got, cplx want) {
    // The bound is relative above magnitude 1 and absolute below it: for want = 5 it is 5e-13, for
    // want = 0.2 it stays 1e-13.
    EXPECT_LE(std::abs(got - want), 1e-13 * std::max(1.0, std::abs(want)))
        << "got " << got << ", want " << want;
}

// value is a function, so each expected result is computed by std::complex when the case runs.
struct ResultCase {
    const char* args;
    const char* printed;
    std::function<cplx()> value;
};

class ComplexResult : public testing::TestWithParam<ResultCase> {};

// Checks the printed text exactly, then that this text, read back, lies near the value the
// mathematics gives.
TEST_P(ComplexResult, PrintsLevelZeroAsTheMathematicsGivesIt) {
    const auto& k = GetParam();
    const auto run = zelto_cli(std::string("complex ") + k.args);
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(run.out, std::string(k.printed) + "\n");
    expect_near(printed_value(run.out), k.value());
}

const cplx i{0, 1};

// Traced: 3 + 4i has modulus 5 and angle atan(4/3) = 53.13°; 2∠30 times 3∠60 is 6∠90; (3 + 4i)(1 −
// 2i) = 11 − 2i. The y^x case prints 7.99999999999995, 5e-14 from 8, within the 8e-13 bound.
INSTANTIATE_TEST_SUITE_P(
    Keys, ComplexResult,
    testing::Values(
        ResultCase{"cart reale=3 immaginario=4 entra", "5 53.130102354156",
                   [] { return 3. + 4. * i; }},
        // The modulus takes the sign of the real part; the angle stays within ±90.
        ResultCase{"cart reale=-1 immaginario=1 entra", "-1.4142135623731 -45",
                   [] { return -1. + i; }},
        ResultCase{"vettore=2 angolo=30 entra vettore=3 angolo=60 x", "6 90",
                   [] { return from_degrees(2, 30) * from_degrees(3, 60); }},
        ResultCase{"cart reale=3 immaginario=4 entra reale=1 immaginario=-2 x",
                   "11.1803398874989 -10.304846468766", [] { return 11. - 2. * i; }},
        ResultCase{"cart immaginario=1 sen", "1.1752011936438 90", [] { return std::sin(i); }},
        ResultCase{"cart reale=1 immaginario=1 sen", "1.44539657665825 26.0592798058155",
                   [] { return std::sin(1. + i); }},
        ResultCase{"vettore=2 aSen", "2.04982418820371 39.9765168489203",
                   [] { return std::asin(cplx(2, 0)); }},
        ResultCase{"vettore=1 hCot", "1.31303528549933 0", [] { return 1. / std::tanh(cplx(1)); }},
        ResultCase{"vettore=2 entra vettore=3 y^x", "7.99999999999995 0",
                   [] { return std::pow(cplx(2), cplx(3)); }},
        // Ln works with the angle as keyed, a whole turn included.
        ResultCase{"vettore=1 angolo=360 Ln", "6.28318530717959 90", [] { return 2 * pi * i; }}),
    [](const testing::TestParamInfo<ResultCase>& info) {
        return case_name(info.index, info.param.args);
    });

// sin(1 + i) = sin 1·cosh 1 + i·cos 1·sinh 1, about 1.2985 + 0.6350i. The imaginary text has no
// leading zero, and std::stod still reads ".634963914784736".
TEST(ComplexCli, SineOfOnePlusIHasTheseParts) {
    const auto j = complex_json("cart reale=1 immaginario=1 sen");
    EXPECT_EQ(j["text_real"], "1.29845758141598");
    EXPECT_EQ(j["text_imag"], ".634963914784736");
    expect_near(cplx(std::stod(j["text_real"].get<std::string>()),
                     std::stod(j["text_imag"].get<std::string>())),
                std::sin(1. + i));
}

// 2∠30 times 3∠60 lies on the imaginary axis, so the real text must be exactly "0". The captions
// use two decimals with ',' as the decimal mark.
TEST(ComplexCli, ProductOnTheImaginaryAxisHasAZeroRealPart) {
    const auto j = complex_json("vettore=2 angolo=30 entra vettore=3 angolo=60 x");
    EXPECT_EQ(j["text_real"], "0");
    EXPECT_EQ(j["text_imag"], "6");
    EXPECT_EQ(j["captions"]["reale"], "0,00");
    EXPECT_EQ(j["captions"]["angolo"], "90,00");
}

// An inverse key gives a number that the forward function takes back to the
// one keyed; the core tests hold the table of every inverse key.
TEST(ComplexCli, AnInverseKeyGivesTheNumberBack) {
    // The bound is 1e-11·|z|, about 2.9e-11 for |z| = √8.5. This is looser than expect_near
    // because the printed fifteen digits pass through sin before the comparison.
    const cplx z(-1.5, 2.5);
    const auto run = zelto_cli("complex cart reale=-1.5 immaginario=2.5 aSen");
    ASSERT_EQ(run.status, 0);
    const cplx back = std::sin(printed_value(run.out));
    EXPECT_LE(std::abs(back - z), 1e-11 * std::abs(z)) << "gives back " << back;
}

// level0 and level1 are the two stack levels expected after the refusal.
struct RefusalCase {
    const char* args;
    const char* message;
    cplx level0; // left as keyed
    cplx level1;
};

class ComplexRefusal : public testing::TestWithParam<RefusalCase> {};

// Expects exactly one message box holding the message, an error sound somewhere among the events,
// and the first two levels unchanged. The search text puts detail before kind because
// nlohmann::json keeps object keys sorted when it dumps.
TEST_P(ComplexRefusal, ShowsTheMessageAndLeavesTheStack) {
    const auto& k = GetParam();
    const auto j = complex_json(k.args);
    EXPECT_EQ(j["message_boxes"], json::array({k.message}));
    EXPECT_NE(j["events"].dump().find(R"({"detail":"error","kind":"sound"})"), std::string::npos);
    expect_near(level(j, 0), k.level0);
    expect_near(level(j, 1), k.level1);
}

// For example, "vettore=5 entra vettore=0 /" must leave 0 on level 0 and 5 on level 1, the
// division undone.
INSTANTIATE_TEST_SUITE_P(
    Keys, ComplexRefusal,
    testing::Values(RefusalCase{"vettore=5 entra vettore=0 /", "Divisione per zero", 0, 5},
                    RefusalCase{"cart reale=1.5707963267949 tan", "Fuori dei valori consentiti",
                                1.5707963267949, 0},
                    RefusalCase{"vettore=1000 e^x",
                                "Numero troppo grande.\r\nErrore  Nr.:  6: Overflow", 1000, 0},
                    RefusalCase{"vettore=0 Ln", "Logaritmo numero nullo o negativo", 0, 0},
                    RefusalCase{"vettore=0 entra vettore=3 y^x", "Potenza di base zero", 3, 0}),
    [](const testing::TestParamInfo<RefusalCase>& info) {
        return case_name(info.index, info.param.args);
    });

// A number keyed whose modulus is beyond the range of a double is the
// overflow, refused with the stack as it was before that field: no infinite
// level, no label that is no number.
TEST(ComplexCli, AnOverflowingEntryLeavesTheStackAsItWas) {
    // The parts are keyed with ',' as the decimal mark, following the separators complex_json
    // passes. The first modulus is √2·1.7e308 ≈ 2.4e308 and the second √2·1.5e308 ≈ 2.1e308, both
    // above the largest double, about 1.8e308.
    for (const char* parts :
         {"reale=1,7e308 immaginario=1,7e308", "reale=-1,5e308 immaginario=-1,5e308"}) {
        SCOPED_TRACE(parts);
        const auto j = complex_json(std::string("cart ") + parts + " entra");
        ASSERT_FALSE(j["message_boxes"].empty());
        for (const auto& box : j["message_boxes"])
            EXPECT_EQ(box, "Numero troppo grande.\r\nErrore  Nr.:  6: Overflow");
        // The part keyed before the overflow may stand; nothing infinite does.
        for (const auto& level : j["levels"])
            EXPECT_TRUE(level["modulus"].is_number()) << j["levels"].dump();
        // Neither caption of level 0 may hold a NUL character.
        for (const char* label : {"stac0x", "stac0y"})
            EXPECT_EQ(j["captions"][label].get<std::string>().find('\0'), std::string::npos);
    }
}

// hCot must finish with the form reported as cartesian and with no message box shown.
TEST(ComplexCli, HyperbolicCotangentLeavesTheCartesianForm) {
    const auto j = complex_json("vettore=1 hCot");
    EXPECT_EQ(j["form"], "cartesian");
    EXPECT_EQ(j["message_boxes"], json::array());
}

// Keys eight entries, k∠(10k + 3) for k = 1 to 8, with entra between them. One giu moves level 1
// to level 0 and level 0 to level 7, and eight giu bring every level back.
TEST(ComplexCli, EightRollsRestoreTheStack) {
    std::string fill;
    // The first entry has no entra before it: k = 2 appends " entra vettore=2 angolo=23".
    for (int k = 1; k <= 8; ++k)
        fill += (k > 1 ? " entra" : "") + std::string(" vettore=") + std::to_string(k) +
                " angolo=" + std::to_string(10 * k + 3);
    const auto before = complex_json(fill)["levels"];
    const auto once = complex_json(fill + " giu")["levels"];
    EXPECT_EQ(once[0], before[1]);
    EXPECT_EQ(once[7], before[0]);
    EXPECT_EQ(complex_json(fill + " giu giu giu giu giu giu giu giu")["levels"], before);
}

// Each case sets grouping, decimal mark and decimals. The modulus of 1234.5 − 0.25i is about
// 1234.500025, so at three decimals it shows as "1.234,500". At one decimal −0.25 rounds to
// "-0.3".
TEST(ComplexCli, SeparatorsAndDecimalsShapeTheFields) {
    struct Case {
        const char* options;
        const char* modulus;
        const char* imag;
    } const cases[] = {
        {"--separators ., --decimals 3", "1.234,500", "-0,250"},
        {"--separators ,. --decimals 1", "1,234.5", "-0.3"},
        {"--separators ., --sci", "1,23E+03", "-2,50E-01"},
    };
    // The modulus must read the same in the vettore and vet captions, and the imaginary part the
    // same in immaginario and stac0y.
    for (const auto& k : cases) {
        SCOPED_TRACE(k.options);
        const auto run = zelto_cli(std::string("complex --json ") + k.options +
                                   " cart reale=1234.5 immaginario=-0.25 entra");
        ASSERT_EQ(run.status, 0);
        const auto captions = json::parse(run.out)["captions"];
        EXPECT_EQ(captions["vettore"], k.modulus);
        EXPECT_EQ(captions["vet"], k.modulus);
        EXPECT_EQ(captions["immaginario"], k.imag);
        EXPECT_EQ(captions["stac0y"], k.imag);
    }
}

// After esci and x-y the window is loaded again in polar form. The expected levels show both keyed
// numbers still on the stack, exchanged by x-y.
TEST(ComplexCli, ReopeningAfterEsciKeepsTheStack) {
    const auto j = complex_json("cart reale=3 immaginario=4 entra reale=1 immaginario=2 esci x-y");
    EXPECT_EQ(j["form"], "polar");
    EXPECT_EQ(j["window"]["loaded"], true);
    expect_near(level(j, 0), 3. + 4. * i);
    expect_near(level(j, 1), 1. + 2. * i);
}

// Each run must exit 2, and its whole output must equal the one-line message, so nothing else is
// printed.
TEST(ComplexCli, UnknownTokensAndFieldsAreRefusedBeforeAnythingRuns) {
    struct Case {
        const char* args;
        const char* message;
    } const cases[] = {
        {"complex --json vettore=2 frob", "zelto-cli: unknown token 'frob'\n"},
        {"complex --json colore=2 entra", "zelto-cli: unknown field 'colore'\n"},
        {"complex --decimals 10 entra", "zelto-cli: --decimals takes 0 to 9\n"},
        {"complex --separators . entra",
         "zelto-cli: --separators takes two characters, grouping then decimal\n"},
    };
    for (const auto& k : cases) {
        const auto run = zelto_cli(k.args, true);
        EXPECT_EQ(run.status, 2) << k.args;
        EXPECT_EQ(run.out, k.message);
    }
}

} // namespace
