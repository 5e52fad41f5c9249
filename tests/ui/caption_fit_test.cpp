// Every caption fits its key in every language: the main calculator's keys
// (its cash-flow keys among them), the complex calculator's keys and the
// lines of the keyboard map, each measured in the font it is drawn in.
#include <QtTest>

#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QStyle>
#include <QStyleOptionButton>

#include "app_test.h"
#include "ui/app/app.h"
#include "ui/app/widgets.h"
#include "ui/calc/main_window.h"
#include "ui/complex/complex_calculator_window.h"
#include "ui/shell/keymap_window.h"
#include "ui/shell/settings_store.h"

using namespace zelto;
using namespace zelto::testing;

namespace {

constexpr const char* languages[] = {"ita", "eng", "deu", "spa"};

// What overflows in one window, one line a caption.
QStringList overflowing_keys(const QWidget& window) {
    QStringList overflowing;
    for (const QPushButton* key : window.findChildren<QPushButton*>()) {
        QString text = key->text();
        text.remove('&'); // the shortcut mark is not drawn
        if (text.isEmpty()) continue;
        QStyleOptionButton option;
        option.initFrom(key);
        const QRect room =
            key->style()->subElementRect(QStyle::SE_PushButtonContents, &option, key);
        const QFontMetrics metrics(key->font());
        const int width = metrics.horizontalAdvance(text);
        if (width > room.width() || metrics.height() > room.height())
            overflowing << QString("%1 \"%2\": %3x%4 in %5x%6")
                               .arg(key->objectName(), text)
                               .arg(width)
                               .arg(metrics.height())
                               .arg(room.width())
                               .arg(room.height());
    }
    return overflowing;
}

// Labels show one line each.
QStringList overflowing_labels(const QWidget& window) {
    QStringList overflowing;
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        const QString text = label->text();
        if (text.isEmpty() || !label->isVisible()) continue;
        const QFontMetrics metrics(label->font());
        const QRect room = label->contentsRect();
        if (metrics.horizontalAdvance(text) > room.width())
            overflowing << QString("%1 \"%2\": %3 in %4")
                               .arg(label->objectName(), text)
                               .arg(metrics.horizontalAdvance(text))
                               .arg(room.width());
    }
    return overflowing;
}

QStringList overflowing_lines(const QPlainTextEdit& box) {
    QStringList overflowing;
    const QFontMetrics metrics(box.font());
    const int room = box.viewport()->width() - 2 * qCeil(box.document()->documentMargin()) - 1;
    for (const QString& line : box.toPlainText().split('\n'))
        if (metrics.horizontalAdvance(line) > room)
            overflowing << QString("%1 \"%2\": %3 in %4")
                               .arg(box.objectName(), line)
                               .arg(metrics.horizontalAdvance(line))
                               .arg(room);
    return overflowing;
}

} // namespace

class CaptionFitTest : public AppTest {
    Q_OBJECT

private slots:
    void init() { start_fresh(); }
    void cleanup() { stop(); }

    void main_keys_fit_in_every_language() {
        QStringList overflowing;
        for (const char* language : languages) {
            trigger(language);
            overflowing << overflowing_keys(app->main_window());
            press("eex"); // SCI becomes NOR
            press("esp"); // exponent entry: esp becomes nor
            overflowing << overflowing_keys(app->main_window());
            press("esp");
            press("eex");
        }
        QVERIFY2(overflowing.isEmpty(), qPrintable(overflowing.join('\n')));
    }

    // A movement shown in the register: its number, date, amount and sign.
    void cash_flow_labels_fit_in_every_language() {
        QStringList overflowing;
        for (const char* language : languages) {
            trigger(language);
            for (const char* key :
                 {"Command1_1", "numero_periodi", "Command1_1", "Command1_2", "Command1_3",
                  "Command1_4", "Command1_5", "Command1_6", "Command1_7", "Command1_10",
                  "Command1_8", "Command1_9", "valore_attuale"})
                press(key);
            const auto* date = app->main_window().findChild<QLabel*>("fin_data");
            QVERIFY(date->isVisible() && !date->text().isEmpty());
            overflowing << overflowing_labels(app->main_window());
            press("avanti");
            overflowing << overflowing_labels(app->main_window());
        }
        QVERIFY2(overflowing.isEmpty(), qPrintable(overflowing.join('\n')));
    }

    void complex_keys_fit_in_every_language() {
        QStringList overflowing;
        for (const char* language : languages) {
            trigger(language);
            press("complessi");
            auto* window = app->complex_window();
            QVERIFY(window && window->isVisible());
            overflowing << overflowing_keys(*window);
            window->close();
        }
        QVERIFY2(overflowing.isEmpty(), qPrintable(overflowing.join('\n')));
    }

    void keyboard_map_lines_fit_in_every_language() {
        QStringList overflowing;
        for (const char* language : languages) {
            trigger(language);
            trigger("tasti");
            auto* map = app->keymap_window();
            QVERIFY(map && map->isVisible());
            for (const QPlainTextEdit* box : map->findChildren<QPlainTextEdit*>())
                if (box->isVisible()) overflowing << overflowing_lines(*box);
            overflowing << overflowing_keys(*map);
            trigger("tasti");
        }
        QVERIFY2(overflowing.isEmpty(), qPrintable(overflowing.join('\n')));
    }

    // Only captions that need it are made smaller: a short one keeps the size.
    void only_long_captions_are_made_smaller() {
        trigger("deu");
        const auto* seven = app->main_window().findChild<QPushButton*>("Command1_7");
        const auto* date_key = app->main_window().findChild<QPushButton*>("numero_periodi");
        QCOMPARE(seven->font().pointSizeF(), design_key_points);
        QVERIFY(date_key->font().pointSizeF() <= design_key_points);
        QVERIFY(overflowing_keys(app->main_window()).isEmpty());
    }

    // Whatever face the desktop gives, fitting makes a caption fit its room.
    void fitting_holds_for_any_face_data() {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("text");
        QTest::newRow("wide face") << "DejaVu Sans"
                                   << "Datum/Tages";
        QTest::newRow("missing face") << "No Such Face"
                                      << "Sacar/Depos.";
        QTest::newRow("narrow face") << "Liberation Sans Narrow"
                                     << "Rückwärts";
    }
    void fitting_holds_for_any_face() {
        QFETCH(QString, family);
        QFETCH(QString, text);
        QFont face(family);
        face.setPointSizeF(design_key_points);
        const QSize room(40, 13);
        const QFontMetrics metrics(fitted_font(face, text, room));
        QVERIFY(metrics.horizontalAdvance(text) <= room.width());
        QVERIFY(metrics.height() <= room.height());
    }
};

QTEST_MAIN(CaptionFitTest)
#include "caption_fit_test.moc"
