/*
 * Builds the colour chooser dialog around the core ColourChooser held in chooser_. Each mouse step
 * on the strip, bar or field, and each edit of a number box, goes to a core function that updates
 * chooser_. render() then copies chooser_'s box texts, swatch, marker, arrow and pointer back onto
 * the widgets. ColourPad is the shared drawing surface: it paints through a callback, takes the
 * mouse through another, or does both. OK runs chooser_ok before accept; Cancel, the close button
 * and Esc go through reject and chooser_cancel; each window activation runs activate_chooser.
 */
#include "ui/colour/colour_dialog.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include <cmath>
#include <functional>

#include "ui/base/twips.h"
#include "ui/base/widgets.h"

namespace zelto {

namespace L = chooser_layout;

// A plain area that paints itself with paint and hands the mouse, in twips
// from its top left, to on_mouse.
class ColourPad : public QWidget {
public:
    using Paint = std::function<void(QPainter&)>;
    using Mouse = std::function<void(MouseStep, double, double)>;

    ColourPad(QWidget* parent, Paint paint, Mouse on_mouse = {})
        : QWidget(parent), paint_(std::move(paint)), on_mouse_(std::move(on_mouse)) {
        // With no mouse callback the pad lets mouse events through to whatever lies beneath, so
        // the marker and arrow drawn over the field and bar never swallow clicks.
        if (!on_mouse_) setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        if (!paint_) return;
        QPainter painter(this);
        paint_(painter);
    }
    void mousePressEvent(QMouseEvent* e) override { hand(MouseStep::down, e); }
    void mouseMoveEvent(QMouseEvent* e) override { hand(MouseStep::move, e); }
    void mouseReleaseEvent(QMouseEvent* e) override { hand(MouseStep::up, e); }

private:
    void hand(MouseStep step, QMouseEvent* e) {
        if (!on_mouse_) return;
        // to_twips(1) is the number of twips in one pixel, so a position of 10 pixels becomes 10 *
        // to_twips(1) twips from the pad's top left, the unit the core's mouse functions take.
        on_mouse_(step, to_twips(1) * e->position().x(), to_twips(1) * e->position().y());
    }

    Paint paint_;
    Mouse on_mouse_;
};

namespace {

QColor qt_colour(const Rgb& c) {
    return QColor(c.red, c.green, c.blue);
}

// Uses the view's explicit size, so the view need not end with a null character.
QString qt_text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The names in each Place are object names, which the caption loop in the constructor uses to find
// the label by name.
struct BoxPlace {
    ColourBox box;
    layout::Place place;
    layout::Place label;
};

// The boxes, right-aligned, with their labels on their left.
constexpr std::array<BoxPlace, 6> box_places = {{
    {ColourBox::ton, {"ton", 2280, 3360, 375, 285}, {"Label2", 1230, 3360, 1020, 285}},
    {ColourBox::sat, {"sat", 2280, 3720, 375, 285}, {"Label3", 1230, 3720, 1020, 285}},
    {ColourBox::lum, {"lum", 2280, 4080, 375, 285}, {"label5", 1230, 4080, 1020, 285}},
    {ColourBox::rosso, {"ROSSO", 3360, 3360, 375, 285}, {"label6", 2700, 3360, 615, 285}},
    {ColourBox::verde, {"VERDE", 3360, 3720, 375, 285}, {"Label7", 2700, 3720, 615, 285}},
    {ColourBox::blue, {"BLUE", 3360, 4080, 375, 285}, {"Label8", 2700, 4080, 615, 285}},
}};

// Keeps the object name with the rectangle, so both place() and the caption lookup can find the
// widget.
constexpr layout::Place place_of(std::string_view name, const chooser_layout::Rect& r) {
    return {name, r.left, r.top, r.width, r.height};
}

// Pointer::arrow, and any value the switch does not list, fall through to the arrow cursor.
Qt::CursorShape cursor_of(Pointer pointer) {
    switch (pointer) {
    case Pointer::crosshair: return Qt::CrossCursor;
    case Pointer::edge: return Qt::PointingHandCursor;
    case Pointer::arrow: break;
    }
    return Qt::ArrowCursor;
}

} // namespace

ColourDialog::ColourDialog(float chosen_colour, Language language, bool always_on_top,
                           QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      always_on_top_(always_on_top) {
    setObjectName("colori");
    // Only the main window's menu changes the setting, and it waits while
    // this dialog is open: the hint can be given before the dialog shows.
    if (always_on_top) setWindowFlag(Qt::WindowStaysOnTopHint);
    setFixedSize(twips(L::dialog.width), twips(L::dialog.height));
    move(twips(L::dialog.left), twips(L::dialog.top));
    // chooser_ must be open before the pads are built and before render(), since the bar's paint
    // callback and render() read chooser_.
    open_chooser(chooser_, chosen_colour);

    build_pictures();
    build_boxes();
    swatch_ = new QLabel(this);
    place(swatch_, {"Label1", 360, 3360, 855, 975});
    swatch_->setFrameShape(QFrame::Box);
    swatch_->setAutoFillBackground(true);

    auto* ok = new QPushButton("OK", this);
    place(ok, {"Command1", 480, 4680, 1215, 375});
    connect(ok, &QPushButton::clicked, this, [this] {
        chooser_ok(chooser_);
        accept();
    });
    auto* cancel = new QPushButton(this);
    place(cancel, {"Command2", 2760, 4680, 1215, 375});
    connect(cancel, &QPushButton::clicked, this, &ColourDialog::reject);

    // Captions arrive as pairs of object name and text: "colori", the dialog's own name, sets the
    // title, and any other name sets the "text" property of the child with that name. A name with
    // no matching child is skipped, which is how the Cancel button, created without text, gets its
    // caption.
    for (const auto& [name, text] : chooser_captions(language)) {
        if (name == "colori")
            setWindowTitle(qt_text(text));
        else if (auto* widget = findChild<QWidget*>(qt_text(name)))
            widget->setProperty("text", qt_text(text));
    }
    render();
}

void ColourDialog::build_pictures() {
    const int columns = twips(L::field.width);
    const int rows = twips(L::field.height);
    QImage picture(columns, rows, QImage::Format_RGB32);
    // The pixels run row by row, so pixel (x, y) sits at y * columns + x; with 200 columns, (3, 2)
    // is index 403.
    const std::vector<Rgb> pixels = field_picture(columns, rows);
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < columns; ++x)
            picture.setPixelColor(x, y,
                                  qt_colour(pixels[static_cast<std::size_t>(y * columns + x)]));
    // The lambda keeps its own copy of the image; the border ends at width - 1 and height - 1 so
    // the one-pixel frame stays inside the image.
    auto* field = new ColourPad(this, [picture](QPainter& p) {
        p.drawImage(0, 0, picture);
        p.setPen(Qt::black);
        p.drawRect(0, 0, picture.width() - 1, picture.height() - 1);
    });
    place(field, place_of("Image1", L::field));

    // The strip paints nothing and only passes each press, move and release to strip_mouse before
    // rendering.
    auto* strip = new ColourPad(this, {}, [this](MouseStep step, double x, double y) {
        strip_mouse(chooser_, step, x, y);
        render();
    });
    place(strip, place_of("Label4", L::strip));

    bar_ = new ColourPad(
        this,
        [this](QPainter& p) {
            // The bar stays blank until the chooser holds a bar colour.
            if (!chooser_.bar) return;
            const LuminosityBar lines = luminosity_bar(*chooser_.bar);
            // One line per luminosity level, drawn upside down: level 0 lands on row hsl_max at
            // the bottom, and level hsl_max lands on row 0.
            for (int i = 0; i <= hsl_max; ++i) {
                p.setPen(qt_colour(lines[static_cast<std::size_t>(i)]));
                p.drawLine(0, hsl_max - i, 25, hsl_max - i);
            }
        },
        [this](MouseStep step, double x, double y) {
            bar_mouse(chooser_, step, x, y);
            render();
        });
    place(bar_, place_of("Picture1", L::bar));

    // The half-pixel offsets centre the one-pixel pens on pixel rows, drawing a white ring just
    // inside a black one.
    marker_ = new ColourPad(this, [](QPainter& p) {
        const int size = twips(L::marker_size);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::white, 1));
        p.drawEllipse(QRectF(1.5, 1.5, size - 3, size - 3));
        p.setPen(QPen(Qt::black, 1));
        p.drawEllipse(QRectF(0.5, 0.5, size - 1, size - 1));
    });
    marker_->setObjectName("Image2");
    // The marker is only sized here; render() moves it to the place chooser_ gives.
    marker_->resize(twips(L::marker_size), twips(L::marker_size));

    arrow_ = new ColourPad(this, [](QPainter& p) {
        const double size = twips(L::arrow_size);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        // A triangle that points left: its tip is at the middle of the left edge and its base
        // stands at three quarters of the width, from 15% to 85% of the height.
        p.drawPolygon(
            QPolygonF({{0, size / 2}, {size * 0.75, size * 0.15}, {size * 0.75, size * 0.85}}));
    });
    arrow_->setObjectName("Image3");
    arrow_->resize(twips(L::arrow_size), twips(L::arrow_size));

    // Over the field, taking the mouse for it.
    auto* field_mouse_pad = new ColourPad(this, {}, [this](MouseStep step, double x, double y) {
        field_mouse(chooser_, step, x, y);
        render();
    });
    place(field_mouse_pad, place_of("Label9", L::field_mouse));
}

void ColourDialog::build_boxes() {
    // Three digits fill the narrow boxes, and the longest label fits beside them.
    QFont small = font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    for (const auto& [box, where, label_place] : box_places) {
        auto* label = new QLabel(this);
        place(label, label_place);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setFont(small);
        auto* edit = new QLineEdit(this);
        // Named by its label for assistive technology.
        label->setBuddy(edit);
        place(edit, where);
        edit->setAlignment(Qt::AlignRight);
        edit->setFont(small);
        edit->setTextMargins(0, 0, 0, 0);
        // Each connection captures its own box. textEdited fires only when the user edits, not
        // when render() calls setText, so rendering never feeds back into type_in_box.
        connect(edit, &QLineEdit::textEdited, this, [this, b = box](const QString& text) {
            type_in_box(chooser_, b, text.toStdString());
            render();
        });
        // boxes_ is indexed by ColourBox value, and render() pairs boxes_[i] with
        // chooser_.boxes[i], so the two must follow the same order.
        boxes_[static_cast<std::size_t>(box)] = edit;
    }
}

bool ColourDialog::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) {
        activate_chooser(chooser_, always_on_top_);
        render();
    }
    // The event still goes on to QDialog, so Qt handles activation as usual.
    return QDialog::event(e);
}

void ColourDialog::reject() {
    // The core learns of the cancel before the dialog closes.
    chooser_cancel(chooser_);
    QDialog::reject();
}

void ColourDialog::render() {
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        const QString text = QString::fromStdString(chooser_.boxes[i]);
        // Text is set only when it differs, so a box being typed into keeps its cursor.
        if (boxes_[i]->text() != text) boxes_[i]->setText(text);
    }
    paint(swatch_, QPalette::Window, qt_colour(chooser_.swatch));
    // Marker coordinates are rounded to whole twips before they are turned into pixels.
    marker_->move(twips(static_cast<int>(std::lround(chooser_.marker_left))),
                  twips(static_cast<int>(std::lround(chooser_.marker_top))));
    marker_->setVisible(chooser_.marker_visible);
    // The arrow's left edge is fixed; only its top follows chooser_.
    arrow_->move(twips(L::arrow_left), twips(static_cast<int>(std::lround(chooser_.arrow_top))));
    arrow_->setVisible(chooser_.arrow_visible);
    setCursor(cursor_of(chooser_.pointer));
    // The bar is repainted on each render, since its colours depend on chooser_.bar, which mouse
    // moves can change.
    bar_->update();
}

} // namespace zelto
