// Kontrola_Pol's checks: the fixed order, the exact messages, the values.
#include "core/sizing/validation.h"
#include "core/texts.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace korvena {
namespace {

// One row of the table: the four field texts and mode, whether the check passes, and, when it
// fails, the field, fault kind and exact message expected. Passing rows carry E_nazod, None and an
// empty message, which are never compared.
struct Case {
    const char *name;
    FieldTexts in;
    bool ok;
    Field ex;
    FieldFault error;
    QString message;
    // Expected values. On a pass they are compared with the result. On a failure they are compared
    // with what was parsed before the fault. FlowEmpty keeps L 1000 and no Q. Flow2001 keeps Q
    // 2001, because the range check comes after the value is read. TooLong and Malformed faults
    // keep no value for their field.
    std::optional<double> L, Q, hmax;
    // On a pass this must equal whether hmax is present. On a failure it is compared with
    // parsed.iter, which only the search-mode name failure sets true.
    bool iter;
};

class FieldCheckTest : public ::testing::TestWithParam<Case> {};

// A passing check is compared on its values. A failing one is compared on the field, fault,
// message and the values parsed up to the failing field.
TEST_P(FieldCheckTest, ChecksInOrder)
{
    const Case &c = GetParam();
    const FieldCheck k = CheckFields(c.in);
    // An assertion, so a wrong outcome stops the test before it reads values from a failure or a
    // failure from a pass.
    ASSERT_EQ(k.ok(), c.ok);
    if (k) {
        EXPECT_EQ(k->L, c.L);
        EXPECT_EQ(k->Q, c.Q);
        EXPECT_EQ(k->hmax, c.hmax);
        // In every passing row, hmax is present exactly in search mode. "Chosen" and
        // LimitIgnoredWhenChosen show the limit text is not read otherwise.
        EXPECT_EQ(k->hmax.has_value(), c.iter);
        return;
    }
    const FieldFailure &f = k.failure();
    EXPECT_EQ(f.ex, c.ex);
    EXPECT_EQ(f.error, c.error);
    EXPECT_EQ(f.message, c.message);
    EXPECT_EQ(f.parsed.L, c.L);
    EXPECT_EQ(f.parsed.Q, c.Q);
    EXPECT_EQ(f.parsed.hmax, c.hmax);
    EXPECT_EQ(f.parsed.iter, c.iter);
}

// The order is length, flow, loss limit, name, then the mode flag. True means the loss limit is
// read; false means a chosen diameter, and the limit text is ignored even when it is letters or
// seven characters long.
FieldTexts In(const char *l, const char *q, const char *lossLimit, const char *name, bool anyDiameter)
{
    return FieldTexts{QString::fromUtf8(l), QString::fromUtf8(q), QString::fromUtf8(lossLimit), QString::fromUtf8(name),
                      anyDiameter};
}

// Expected messages are compared character for character, blanks, "!" and "\r\n" included.
const QString kLenEmpty = QStringLiteral("Pole długości nie może zostać puste !");
const QString kLenBad = QStringLiteral("Pole długości zostało wypełnione nieprawidłowo !");
const QString kFlowEmpty = QStringLiteral("Pole przepływu nie może zostać puste !");
const QString kFlowBad = QStringLiteral("Pole przepływu zostało wypełnione nieprawidłowo !");
// The flow range is inclusive. 2000 passes (LengthZero), while 2000.1 and 2001 fail high.
const QString kFlowHigh = QStringLiteral("Przepływ nie może być większy od 2000 [l/s]");
// 1 passes, while 0.9999, 0.5 and -5 fail low. A negative length passes, since only flow has a
// range.
const QString kFlowLow = QStringLiteral("Przepływ nie może być mniejszy od 1 [l/s]");
const QString kLimitEmpty =
    QStringLiteral("     Przy dowolnej średnicy rury\r\npole straty max. nie może zostać puste !");
const QString kLimitBad = QStringLiteral("Pole straty max. zostało wypełnione nieprawidłowo !");
// Too long means more than six characters, leading blanks counted. "125000" and "  1000" pass,
// while "1250000" and "   1000" fail.
const QString kLenLong =
    QStringLiteral("Pole długości zawiera zbyt długi zapis liczby: notatnik przechowuje najwyżej 6 znaków !");
// Length is checked before range. "2000,0001" has nine characters, so it is refused as too long,
// not as above 2000, and no Q is kept. "3.00001" is refused the same way, though its value is in
// range.
const QString kFlowLong =
    QStringLiteral("Pole przepływu zawiera zbyt długi zapis liczby: notatnik przechowuje najwyżej 6 znaków !");
// This applies only in search mode. "10.0001" fails there, but in chosen mode "1234567" passes.
const QString kLimitLong =
    QStringLiteral("Pole straty max. zawiera zbyt długi zapis liczby: notatnik przechowuje najwyżej 6 znaków !");
// A name of blanks passes (BlankName). Only an empty name fails, and only after every number check
// has passed.
const QString kNameEmpty = QStringLiteral("Pole nazwy odcinka projektowego\r\n       nie może zostać puste !");

using std::nullopt;

/// A case that passes every check.
Case Passes(const char *name, const FieldTexts &in, std::optional<double> L, std::optional<double> Q,
            std::optional<double> hmax, bool iter)
{
    // The failure-only fields are filled with the same placeholders the passing rows written out
    // in full use.
    return Case{name, in, true, Field::E_nazod, FieldFault::None, {}, L, Q, hmax, iter};
}

// Rows are grouped in checking order: length, flow, loss limit, name. Each failing row has valid
// fields before its fault, and LengthEmpty, with all fields empty, reports only the length.
// Malformed is found before too long: "1234567x" gives kFlowBad. The lambda names each test after
// Case::name, so names must stay unique and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, FieldCheckTest,
    ::testing::Values(
        // All passing, both modes.
        Case{
            "Search", In("1000", "5", "10", "A1", true), true, Field::E_nazod, FieldFault::None, {}, 1000, 5, 10, true},
        Case{"Chosen",
             In("1000", "5", "", "A1", false),
             true,
             Field::E_nazod,
             FieldFault::None,
             {},
             1000,
             5,
             nullopt,
             false},
        Case{"CommaAndPoint",
             In("12,5", "12.5", ",5", "x", true),
             true,
             Field::E_nazod,
             FieldFault::None,
             {},
             12.5,
             12.5,
             0.5,
             true},
        Case{"Exponent",
             In("1e3", "1E1", "2e-1", "x", true),
             true,
             Field::E_nazod,
             FieldFault::None,
             {},
             1000,
             10,
             0.2,
             true},
        Case{"LeadingBlank",
             In(" 100", "  7", " 1", "x", true),
             true,
             Field::E_nazod,
             FieldFault::None,
             {},
             100,
             7,
             1,
             true},
        Case{"ZeroAndNegativeLength",
             In("-5", "1", "0", "x", true),
             true,
             Field::E_nazod,
             FieldFault::None,
             {},
             -5,
             1,
             0,
             true},
        Case{"LengthZero",
             In("0", "2000", "", "x", false),
             true,
             Field::E_nazod,
             FieldFault::None,
             {},
             0,
             2000,
             nullopt,
             false},
        Case{"BlankName",
             In("1", "1", "", "   ", false),
             true,
             Field::E_nazod,
             FieldFault::None,
             {},
             1,
             1,
             nullopt,
             false},
        Case{
            "NegativeLimit", In("1", "1", "-3", "x", true), true, Field::E_nazod, FieldFault::None, {}, 1, 1, -3, true},
        // Length.
        Case{"LengthEmpty", In("", "", "", "", true), false, Field::E_long, FieldFault::Empty, kLenEmpty, nullopt,
             nullopt, nullopt, false},
        Case{"LengthBlanks", In("   ", "5", "1", "x", true), false, Field::E_long, FieldFault::Malformed, kLenBad,
             nullopt, nullopt, nullopt, false},
        Case{"LengthTrailingBlank", In("12 ", "5", "1", "x", true), false, Field::E_long, FieldFault::Malformed,
             kLenBad, nullopt, nullopt, nullopt, false},
        Case{"LengthTwoCommas", In("1,2,3", "5", "1", "x", true), false, Field::E_long, FieldFault::Malformed, kLenBad,
             nullopt, nullopt, nullopt, false},
        Case{"LengthSign", In("-", "5", "1", "x", true), false, Field::E_long, FieldFault::Malformed, kLenBad, nullopt,
             nullopt, nullopt, false},
        Case{"LengthOutOfRange", In("1e400", "5", "1", "x", true), false, Field::E_long, FieldFault::Malformed, kLenBad,
             nullopt, nullopt, nullopt, false},
        // Flow.
        Case{"FlowEmpty", In("1000", "", "1", "x", true), false, Field::E_Q, FieldFault::Empty, kFlowEmpty, 1000,
             nullopt, nullopt, false},
        Case{"FlowBad", In("1000", "abc", "1", "x", true), false, Field::E_Q, FieldFault::Malformed, kFlowBad, 1000,
             nullopt, nullopt, false},
        Case{"FlowBlanks", In("1000", " ", "1", "x", true), false, Field::E_Q, FieldFault::Malformed, kFlowBad, 1000,
             nullopt, nullopt, false},
        Case{"FlowHuge", In("1000", "1e999", "1", "x", true), false, Field::E_Q, FieldFault::Malformed, kFlowBad, 1000,
             nullopt, nullopt, false},
        Case{"Flow2001", In("1000", "2001", "1", "x", true), false, Field::E_Q, FieldFault::OutOfRange, kFlowHigh, 1000,
             2001, nullopt, false},
        Case{"FlowJustAbove", In("1000", "2000,1", "1", "x", true), false, Field::E_Q, FieldFault::OutOfRange,
             kFlowHigh, 1000, 2000.1, nullopt, false},
        Case{"FlowHalf", In("1000", "0,5", "1", "x", true), false, Field::E_Q, FieldFault::OutOfRange, kFlowLow, 1000,
             0.5, nullopt, false},
        Case{"FlowNegative", In("1000", "-5", "1", "x", true), false, Field::E_Q, FieldFault::OutOfRange, kFlowLow,
             1000, -5, nullopt, false},
        Case{"FlowJustBelow", In("1000", "0.9999", "1", "x", true), false, Field::E_Q, FieldFault::OutOfRange, kFlowLow,
             1000, 0.9999, nullopt, false},
        // Numbers the notepad could not keep as typed: refused, value not
        // used; six characters, blanks included, still pass.
        Passes("LengthSixChars", In("125000", "5", "", "x", false), 125000, 5, nullopt, false),
        Case{"LengthSevenChars", In("1250000", "5", "1", "x", true), false, Field::E_long, FieldFault::TooLong,
             kLenLong, nullopt, nullopt, nullopt, false},
        Passes("LengthLeadingBlanksCount", In("  1000", "5", "", "x", false), 1000, 5, nullopt, false),
        Case{"LengthLeadingBlanksTooMany", In("   1000", "5", "", "x", false), false, Field::E_long,
             FieldFault::TooLong, kLenLong, nullopt, nullopt, nullopt, false},
        Case{"FlowDecimalsCut", In("1000", "3.00001", "1", "x", true), false, Field::E_Q, FieldFault::TooLong,
             kFlowLong, 1000, nullopt, nullopt, false},
        Case{"FlowLongExponent", In("1000", "3e0000000000000000000000001", "1", "x", true), false, Field::E_Q,
             FieldFault::TooLong, kFlowLong, 1000, nullopt, nullopt, false},
        Case{"FlowTooLongBeforeRange", In("1000", "2000,0001", "1", "x", true), false, Field::E_Q, FieldFault::TooLong,
             kFlowLong, 1000, nullopt, nullopt, false},
        Case{"FlowMalformedBeforeTooLong", In("1000", "1234567x", "1", "x", true), false, Field::E_Q,
             FieldFault::Malformed, kFlowBad, 1000, nullopt, nullopt, false},
        // Loss limit: read only in search mode.
        Case{"LimitEmpty", In("1000", "5", "", "x", true), false, Field::E_Smax, FieldFault::Empty, kLimitEmpty, 1000,
             5, nullopt, false},
        Case{"LimitBad", In("1000", "5", "5m", "x", true), false, Field::E_Smax, FieldFault::Malformed, kLimitBad, 1000,
             5, nullopt, false},
        Case{"LimitBlanks", In("1000", "5", "  ", "x", true), false, Field::E_Smax, FieldFault::Malformed, kLimitBad,
             1000, 5, nullopt, false},
        Case{"LimitTooLong", In("1000", "5", "10.0001", "x", true), false, Field::E_Smax, FieldFault::TooLong,
             kLimitLong, 1000, 5, nullopt, false},
        Passes("LimitTooLongIgnoredWhenChosen", In("1000", "5", "1234567", "x", false), 1000, 5, nullopt, false),
        Case{"LimitIgnoredWhenChosen",
             In("1000", "5", "letters", "x", false),
             true,
             Field::E_nazod,
             FieldFault::None,
             {},
             1000,
             5,
             nullopt,
             false},
        // Name: iter is already set when it fails in search mode.
        Case{"NameEmptySearch", In("1000", "5", "3", "", true), false, Field::E_nazod, FieldFault::Empty, kNameEmpty,
             1000, 5, 3, true},
        Case{"NameEmptyChosen", In("1000", "5", "", "", false), false, Field::E_nazod, FieldFault::Empty, kNameEmpty,
             1000, 5, nullopt, false}),
    [](const auto &info) { return std::string(info.param.name); });

// Two expected messages must equal concatenations of constants from texts, so editing those
// constants changes what CheckFields is expected to report.
TEST(FieldCheck, MessagesAreBuiltFromTheNames)
{
    EXPECT_EQ(kLimitEmpty, texts::kLossFieldEmpty + texts::kSuffixEmpty);
    // After splitting on "\r\n", the name message's second line must begin with exactly seven
    // blanks followed by "n".
    EXPECT_EQ(kNameEmpty, texts::kNameField + texts::kSuffixEmpty);
    // The name message's second line starts with seven blanks.
    EXPECT_TRUE(kNameEmpty.split(QStringLiteral("\r\n"))[1].startsWith(QString(7, u' ') + u'n'));
}

}  // namespace
}  // namespace korvena
