// Windows-1250 at the edge: decoding, encoding and the encodability check.
#include "core/text/codepage.h"

#include <QList>
#include <QStringDecoder>
#include <QStringEncoder>
#include <gtest/gtest.h>

namespace korvena {
namespace {

TEST(Cp1250, DecodesPolishLetters)
{
    // ą ć ę ł ń ó ś ź ż Ą Ć Ę Ł Ń Ó Ś Ź Ż
    const QByteArray bytes("\xB9\xE6\xEA\xB3\xF1\xF3\x9C\x9F\xBF\xA5\xC6\xCA\xA3\xD1\xD3\x8C\x8F\xAF");
    EXPECT_EQ(cp1250::decode(bytes), QStringLiteral("ąćęłńóśźżĄĆĘŁŃÓŚŹŻ"));
    EXPECT_EQ(cp1250::decode(QByteArray("\x89\x96\x84\x94\x80")), QStringLiteral("‰–„”€"));
}

TEST(Cp1250, UndefinedBytesBecomeReplacementCharacters)
{
    const QByteArray bytes("\x81\x83\x88\x90\x98", 5);
    EXPECT_EQ(cp1250::decode(bytes), QString(5, QChar(0xFFFD)));
}

TEST(Cp1250, DecodesEveryByteToOneCharacter)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));
    const QString text = cp1250::decode(all);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(text.at(0), QChar(0));
    EXPECT_EQ(text.at('A'), QChar(u'A'));
    // Every defined byte comes back as itself.
    const QByteArray back = cp1250::encode(text);
    for (int b = 0; b < 256; ++b) {
        if (text.at(b) != QChar(0xFFFD)) {
            EXPECT_EQ(static_cast<unsigned char>(back.at(b)), b) << b;
        }
    }
}

TEST(Cp1250, EncodesAndChecks)
{
    const QString polish = QStringLiteral("Żółć gęślą jaźń ‰ – „x” €");
    EXPECT_TRUE(cp1250::canEncode(polish));
    EXPECT_EQ(cp1250::decode(cp1250::encode(polish)), polish);
    EXPECT_EQ(cp1250::encode(QStringLiteral("ż")), QByteArray("\xBF"));

    EXPECT_FALSE(cp1250::canEncode(QStringLiteral("中")));
    EXPECT_EQ(cp1250::encode(QStringLiteral("a中b")), QByteArray("a?b"));
    EXPECT_FALSE(cp1250::canEncode(QString(QChar(0xFFFD))));
    EXPECT_FALSE(cp1250::canEncode(QString(QChar(0x0081))));  // undefined byte's C1 twin
    // A character outside the BMP is one '?', not two.
    const QString emoji = QString::fromUtf8("x\xF0\x9F\x98\x80y");
    EXPECT_FALSE(cp1250::canEncode(emoji));
    EXPECT_EQ(cp1250::encode(emoji), QByteArray("x?y"));
    EXPECT_TRUE(cp1250::canEncode(QString()));
    EXPECT_TRUE(cp1250::encode(QString()).isEmpty());
}

// The tables against the codec they are built from: every byte, and every
// character of the Basic Multilingual Plane.
TEST(Cp1250, TablesAgreeWithTheCodecEverywhere)
{
    QStringDecoder decoder("windows-1250", QStringConverter::Flag::Stateless);
    QStringEncoder encoder("windows-1250", QStringConverter::Flag::Stateless);
    ASSERT_TRUE(decoder.isValid() && encoder.isValid());
    const QList<int> undefined{0x81, 0x83, 0x88, 0x90, 0x98};
    for (int b = 0; b < 256; ++b) {
        const char byte = static_cast<char>(b);
        const QString codec = decoder.decode(QByteArrayView(&byte, 1));
        const QString ours = cp1250::decode(QByteArrayView(&byte, 1));
        if (undefined.contains(b))
            EXPECT_EQ(ours, QString(QChar(0xFFFD))) << b;
        else
            EXPECT_EQ(ours, codec) << b;
        // The ASCII fast path and the table path give the same characters.
        EXPECT_EQ(cp1250::decode(QByteArray(9, 'a') + byte + QByteArray(9, 'b')),
                  QString(9, u'a') + ours + QString(9, u'b'));
    }
    int mapped = 0;
    for (int c = 0; c < 0x10000; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF)
            continue;  // surrogates are no characters of their own
        const char16_t ch = static_cast<char16_t>(c);
        const QString text(QChar{ch});
        const QByteArray codec = encoder.encode(QStringView(&ch, 1));
        // The codec can map the character: one byte that decodes back to
        // it, other than the five bytes the code page leaves undefined.
        const bool maps = codec.size() == 1 && !undefined.contains(static_cast<unsigned char>(codec[0])) &&
            decoder.decode(codec) == text;
        mapped += maps ? 1 : 0;
        ASSERT_EQ(cp1250::canEncode(text), maps) << c;
        ASSERT_EQ(cp1250::encode(text), maps ? codec : QByteArray("?")) << c;
        // Within a longer text, after ASCII, as the fast path meets it.
        ASSERT_EQ(cp1250::encode(QStringLiteral("ab") + text + u'c'), "ab" + (maps ? codec : QByteArray("?")) + "c")
            << c;
    }
    EXPECT_EQ(mapped, 251);
}

}  // namespace
}  // namespace korvena
