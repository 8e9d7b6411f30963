/*
 * Checks MaskedField and maskedText. Masked text is one dot per character, and a field starts
 * masked or not according to AppState's mask setting. The eye button toggles the mask. A change to
 * that setting resets any toggle, while other AppState changes leave it alone.
 */
#include "core/state/app_state.h"
#include "shared/controls/masked_field.h"

#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace vexlow {
namespace {

const QString kDots8 = QString(8, QChar(0x2022));

TEST(MaskedField, ShowsOneDotPerCharacter) {
    EXPECT_EQ(maskedText(QStringLiteral("AB123456")), kDots8);
    EXPECT_EQ(maskedText(QString()), QString());
    // "£12" and a space are four characters. The last character lies outside the basic plane and
    // takes two UTF-16 units, so the dot count must be 5, not 6.
    EXPECT_EQ(maskedText(QString::fromUtf8("£12 \xF0\x9F\x98\x80")), QString(5, QChar(0x2022)))
        << "a character outside the basic plane is one dot";
}

TEST(MaskedField, StartsAsTheSettingSaysAndTheEyeToggles) {
    AppState state;
    state.setMaskSensitiveData(true);
    MaskedField field(QStringLiteral("AB123456"), state);
    EXPECT_TRUE(field.isMasked());
    EXPECT_EQ(field.displayedText(), kDots8);

    auto* eye = field.findChild<QToolButton*>(QStringLiteral("masked-toggle"));
    QTest::mouseClick(eye, Qt::LeftButton);
    EXPECT_EQ(field.displayedText(), QStringLiteral("AB123456"));
    QTest::mouseClick(eye, Qt::LeftButton);
    EXPECT_EQ(field.displayedText(), kDots8);

    state.setMaskSensitiveData(false);
    MaskedField shown(QStringLiteral("AB123456"), state);
    EXPECT_EQ(shown.displayedText(), QStringLiteral("AB123456"));
}

TEST(MaskedField, ASettingChangeOverridesTheToggleButOtherChangesDoNot) {
    AppState state;
    state.setMaskSensitiveData(true);
    MaskedField field(QStringLiteral("AB123456"), state);
    field.toggle();
    ASSERT_FALSE(field.isMasked());

    // A bare changed signal with no change to the setting must leave the revealed field revealed.
    emit state.changed(); // e.g. another company was selected
    EXPECT_FALSE(field.isMasked()) << "the reveal lasts until the masking setting itself changes";

    // With masking off, the toggle hides this field, and switching masking on keeps it hidden.
    state.setMaskSensitiveData(false);
    field.toggle();
    ASSERT_TRUE(field.isMasked());
    state.setMaskSensitiveData(true);
    EXPECT_TRUE(field.isMasked());
    // After a reveal, the setting goes off and then on again; the final switch to on masks the
    // field whatever its toggle was.
    field.toggle();
    state.setMaskSensitiveData(false);
    state.setMaskSensitiveData(true);
    EXPECT_TRUE(field.isMasked()) << "turning masking on hides every field again, also revealed ones";
    EXPECT_EQ(field.displayedText(), kDots8);
}

} // namespace
} // namespace vexlow
