// SPDX-License-Identifier: GPL-3.0-or-later
#include "DialogSeams.h"

#include "gui/FontDialogAnswer.h"
#include "gui/printing/PrinterFont.h"

#include <QFontDatabase>
#include <QFontDialog>

#include <gtest/gtest.h>

namespace {

// Checks how a printer font goes from the settings to the font dialog and back.
// preselectedPrintFont() lays the settings over a base font, and choosePrinterFont() offers the
// result in a dialog, which the fixture replaces with a stored answer. The last test uses a real
// QFontDialog through fontDialogAnswer(), with a callback in place of the user.
QFont dialogFontWithEverything() {
    QFont font(QStringLiteral("MS Sans Serif"), 8);
    font.setBold(true);
    font.setItalic(true);
    font.setUnderline(true);
    font.setStrikeOut(true);
    font.setCapitalization(QFont::SmallCaps);
    return font;
}

class PrinterFontCommand : public ::testing::Test {
protected:
    // Set by the test before the command runs; left empty, it stands for a cancelled dialog.
    std::optional<QFont> answer;
    std::optional<QFont> shown;
    // Initialised before the constructor body replaces the dialogs, so it is handed them in their
    // earlier state.
    RestoreOnExit<UserDialogs> restoreDialogs{userDialogs()};

    PrinterFontCommand() {
        // Has to come first: this assignment replaces the whole set and would overwrite a
        // chooseFont installed earlier.
        userDialogs() = unexpectedDialogs();
        userDialogs().chooseFont = [this](QWidget*, const QFont& initial) {
            shown = initial;
            return answer;
        };
    }
};

} // namespace

TEST(PrinterFont, PreselectionTakesNameSizeAndOnlyTheSettingsStyles) {
    struct Case {
        PrintFontSettings settings;
        bool bold;
        bool italic;
    };
    for (const Case& c : {Case{{"Arial", 10, false, false}, false, false},
                          Case{{"DejaVu Serif", 14, true, false}, true, false},
                          Case{{"Liberation Mono", 9, false, true}, false, true},
                          Case{{"Arial", 12, true, true}, true, true}}) {
        // The base font is bold and italic, so the first case, with both off, shows that styles
        // are cleared and not merely added. Underline and strikeout have no setting and are
        // dropped.
        const QFont font = preselectedPrintFont(c.settings, dialogFontWithEverything());
        EXPECT_EQ(font.family().toStdString(), c.settings.printFont);
        EXPECT_EQ(font.pointSize(), c.settings.printSize);
        EXPECT_EQ(font.bold(), c.bold) << c.settings.printFont;
        EXPECT_EQ(font.italic(), c.italic) << c.settings.printFont;
        EXPECT_FALSE(font.underline());
        EXPECT_FALSE(font.strikeOut());
        EXPECT_EQ(font.capitalization(), QFont::SmallCaps); // not part of the settings: kept
    }
}

// The family goes into the settings and comes back whole, whatever its script.
TEST(PrinterFont, FamilyNamesOfAnyScriptSurviveTheSettings) {
    // The names are spelled as UTF-8 bytes. A hex escape takes in every hex digit that follows, so
    // the space after the last escape in a name matters.
    for (const char* family : {"Arial", "Caf\xc3\xa9 Sans", "Noto Sans \xe6\x97\xa5\xe6\x9c\xac",
                               "\xce\x93\xce\xb1\xce\xbc\xce\xb1"}) {
        SCOPED_TRACE(family);
        const QFont font = preselectedPrintFont({family, 10, false, false}, QFont());
        EXPECT_EQ(font.family(), QString::fromUtf8(family));
    }
}

TEST_F(PrinterFontCommand, ConfirmedChoiceSetsTheFourSettingsAndKeepsTheWholeFont) {
    QFont chosen(QString::fromUtf8("Caf\xc3\xa9 Serif"), 14);
    chosen.setBold(true);
    chosen.setUnderline(true);
    answer = chosen;
    const PrintFontSettings before{"Arial", 10, false, true};
    const PrinterFontChoice result = choosePrinterFont(nullptr, before, dialogFontWithEverything());
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(*shown, preselectedPrintFont(before, dialogFontWithEverything()));
    EXPECT_TRUE(result.confirmed);
    // All four values differ from before: the italic of the old settings is gone and bold is on.
    // The underline has no field here, so it survives in result.font alone.
    EXPECT_EQ(result.settings, (PrintFontSettings{"Caf\xc3\xa9 Serif", 14, true, false}));
    EXPECT_EQ(result.font, chosen);
    EXPECT_TRUE(result.font.underline());
}

TEST_F(PrinterFontCommand, CancelKeepsTheSettingsAndSwitchesToTheirFont) {
    answer = std::nullopt;
    const PrintFontSettings before{"DejaVu Sans", 12, true, false};
    const PrinterFontChoice result = choosePrinterFont(nullptr, before, dialogFontWithEverything());
    EXPECT_FALSE(result.confirmed);
    EXPECT_EQ(result.settings, before);
    // Cancelling still yields a font: the one that was preselected, not the base font passed in,
    // whose underline and strikeout are gone.
    EXPECT_EQ(result.font, preselectedPrintFont(before, dialogFontWithEverything()));
    EXPECT_EQ(result.font.family(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(result.font.pointSize(), 12);
    EXPECT_TRUE(result.font.bold());
    EXPECT_FALSE(result.font.italic() || result.font.underline() || result.font.strikeOut());
}

// The real font dialog, confirmed by the test instead of a user (it is never run modally).
TEST(FontDialogAnswer, OkWithoutAChangeKeepsAFamilyTheSystemLacks) {
    const QString absent = QStringLiteral("Proselyn Absent Family");
    ASSERT_FALSE(QFontDatabase::hasFamily(absent));
    const QFont initial(absent, 11);

    QFontDialog untouched;
    QString shown;
    // The callback takes the place of running the dialog; its return value says whether OK was
    // pressed. It reads the family while the dialog holds the initial font, to show that a
    // substitute is displayed.
    const std::optional<QFont> kept = fontDialogAnswer(untouched, initial, [&](QFontDialog& d) {
        shown = d.currentFont().family();
        return true;
    });
    EXPECT_NE(shown, absent); // the dialog shows a family it has
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(kept->family().toStdString(), absent.toStdString());
    EXPECT_EQ(kept->pointSize(), 11);

    // Another family picked in the dialog is taken, whatever was asked for.
    QString other;
    for (const QString& family : QFontDatabase::families()) {
        if (family != shown && !QFontDatabase::isPrivateFamily(family)) {
            other = family;
            break;
        }
    }
    // On a system with no second public family there is nothing to switch to, so this part is
    // skipped.
    if (!other.isEmpty()) {
        QFontDialog changed;
        QString pickedShown;
        const std::optional<QFont> picked = fontDialogAnswer(changed, initial, [&](QFontDialog& d) {
            d.setCurrentFont(QFont(other, 11));
            // The family is read back from the dialog because it may display another one than was
            // set.
            pickedShown = d.currentFont().family();
            return true;
        });
        ASSERT_TRUE(picked.has_value());
        EXPECT_NE(pickedShown, shown);
        EXPECT_EQ(picked->family().toStdString(), pickedShown.toStdString());
    }

    QFontDialog cancelled;
    EXPECT_FALSE(fontDialogAnswer(cancelled, initial, [](QFontDialog&) { return false; }));
}
