// Every caption fits its key in every language: the main calculator's keys
// (its cash-flow keys among them), the complex calculator's keys and the
// lines of the keyboard map, each measured in the font it is drawn in.
#include <QtTest>

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>

#include <vector>

#include "app_test.h"
#include "core/cashflow/calendar_window.h"
#include "core/cashflow/flows_csv.h"
#include "core/text/languages.h"
#include "ui/app/app.h"
#include "ui/base/settings_store.h"
#include "ui/base/widgets.h"
#include "ui/calc/main_window.h"
#include "ui/cashflow/calendar_view.h"
#include "ui/complex/complex_calculator_window.h"
#include "ui/shell/keymap_window.h"

using namespace zelto;
using namespace zelto::testing;

namespace {

// The language menu's items, one a language of the list (the names are literals).
const std::vector<const char*> languages = [] {
    std::vector<const char*> items;
    for (const LanguageInfo& info : interface_languages)
        items.push_back(info.menu_item.data());
    return items;
}();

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

// The room a label draws its line in: inside its frame and margins, less the
// indent that a framed label keeps on its aligned side.
int label_room(const QLabel& label) {
    int indent = label.indent();
    if (indent < 0)
        indent = label.frameWidth() > 0 ? QFontMetrics(label.font()).horizontalAdvance('x') / 2 : 0;
    const bool aligned_side = label.alignment() & (Qt::AlignLeft | Qt::AlignRight);
    return label.contentsRect().width() - 2 * label.margin() - (aligned_side ? indent : 0);
}

// Labels show one line each.
QStringList overflowing_labels(const QWidget& window) {
    QStringList overflowing;
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        const QString text = label->text();
        if (text.isEmpty() || !label->isVisible()) continue;
        const QFontMetrics metrics(label->font());
        const QRect room(0, 0, label_room(*label), label->contentsRect().height());
        if (metrics.horizontalAdvance(text) > room.width())
            overflowing << QString("%1 \"%2\": %3 in %4")
                               .arg(label->objectName(), text)
                               .arg(metrics.horizontalAdvance(text))
                               .arg(room.width());
    }
    return overflowing;
}

// Where a line box draws its text: inside the frame, less Qt's margin of two
// pixels on each side and the cursor.
QStringList overflowing_boxes(const QWidget& window) {
    QStringList overflowing;
    for (const QLineEdit* box : window.findChildren<QLineEdit*>()) {
        if (!box->isVisible() || box->text().isEmpty()) continue;
        QStyleOptionFrame option;
        option.initFrom(box);
        option.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
        const int room =
            box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box).width() -
            box->textMargins().left() - box->textMargins().right() - 2 * 2 - 1;
        const int width = QFontMetrics(box->font()).horizontalAdvance(box->text());
        if (width > room)
            overflowing << QString("%1 \"%2\": %3 in %4")
                               .arg(box->objectName(), box->text())
                               .arg(width)
                               .arg(room);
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

    // The register's number, date and amount at their longest: movement 600,
    // the longest amounts in two and in nine decimals, the longest date.
    void register_numbers_show_whole_in_every_language() {
        const double amounts[] = {-888888888888.88, -99999999999999.0, -88888.888888888, 1e300};
        QStringList overflowing;
        for (const char* language : languages) {
            trigger(language);
            for (const int decimals : {2, 9}) {
                app->press(Key::decimals);
                app->press(digit_key(decimals));
                for (const double amount : amounts) {
                    // 600 movements imported: the number box shows 600 at once.
                    std::string csv;
                    for (int i = 0; i < 600; ++i)
                        csv +=
                            "28/12/2088;" + QString::number(amount, 'g', 17).toStdString() + "\n";
                    Calc calc{app->state(), app->platform(), italian_separators()};
                    QVERIFY(import_flows(calc, csv));
                    app->render();
                    const auto* number = app->main_window().findChild<QLabel*>("fin_n");
                    QCOMPARE(number->text(), QString("600"));
                    overflowing << overflowing_labels(app->main_window());
                    // Then its date and amount, browsed to.
                    app->press(Key::backward);
                    app->press(Key::forward);
                    QCOMPARE(number->text(), QString("600"));
                    QVERIFY(!app->main_window().findChild<QLabel*>("movimento")->text().isEmpty());
                    overflowing << overflowing_labels(app->main_window());
                }
            }
        }
        overflowing.removeDuplicates();
        QVERIFY2(overflowing.isEmpty(), qPrintable(overflowing.join('\n')));
    }

    // The calendar in the names of each language: every month in its box, the
    // week-day headers and the year.
    void calendar_captions_fit_in_every_language() {
        QStringList overflowing;
        for (const LanguageInfo& info : interface_languages) {
            const char* code = info.code.data();
            CalendarWindow state;
            Calc calc{app->state(), app->platform(), italian_separators()};
            CalendarSession session{calc, state, date_names(QLocale(code)),
                                    CivilDate{2026, 12, 14}};
            cal_load(session);
            CalendarView view(
                session, [] {}, &app->main_window());
            cal_activate(session);
            view.render();
            view.show();
            QVERIFY(QTest::qWaitForWindowExposed(&view));
            for (int month = 1; month <= 12; ++month) {
                cal_month_spin_changed(session, month);
                view.render();
                overflowing << overflowing_boxes(view) << overflowing_labels(view);
            }
        }
        overflowing.removeDuplicates();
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
            // Folded, the keys fit and no strip of a line shows below them.
            QTest::keyClicks(app->main_window().entra(), "Q");
            overflowing << overflowing_keys(*map);
            for (const QWidget* child : map->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (child->isVisible() && !map->rect().contains(child->geometry()))
                    overflowing << QString("%1 cut by the folded map").arg(child->objectName());
            QTest::keyClicks(app->main_window().entra(), "Q");
            for (const QPlainTextEdit* box : map->findChildren<QPlainTextEdit*>())
                if (box->isVisible()) overflowing << overflowing_lines(*box);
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

    // The size chosen is the one a scan down from the designed size in
    // quarter points finds: the largest that fits, or the smallest when none does.
    void fitting_takes_the_largest_size_that_fits_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QSize>("room");
        QTest::newRow("fits as designed") << "7" << QSize(40, 13);
        QTest::newRow("a little wide") << "Vers/prel" << QSize(36, 13);
        QTest::newRow("much too wide") << "Sacar/Depósito largo" << QSize(40, 13);
        QTest::newRow("too tall") << "Data" << QSize(60, 8);
        QTest::newRow("two lines") << "Vers/\nprel" << QSize(30, 20);
        QTest::newRow("nothing fits") << "WWWW" << QSize(1, 1);
    }
    void fitting_takes_the_largest_size_that_fits() {
        QFETCH(QString, text);
        QFETCH(QSize, room);
        const QStringList lines = text.split('\n');
        const auto fits = [&](qreal size) {
            QFont font = key_face();
            font.setPointSizeF(size);
            const QFontMetrics metrics(font);
            if (metrics.height() * lines.size() > room.height()) return false;
            for (const QString& line : lines)
                if (metrics.horizontalAdvance(line) > room.width()) return false;
            return true;
        };
        qreal expected = design_key_points;
        while (!fits(expected) && expected - 0.25 >= 1.0)
            expected -= 0.25;
        QCOMPARE(fitted_font(key_face(), text, room).pointSizeF(), expected);
    }
};

QTEST_MAIN(CaptionFitTest)
#include "caption_fit_test.moc"
