/*
 * Shows the tape's lines in a top-level window with a search box, plus buttons to copy, clear,
 * export as text or CSV, and print. lines_ matches the list's rows one to one and in the same
 * order, so a row number indexes lines_. show_lines replaces both, and add_lines appends to both
 * and then trims both from the front. A search hides rows that do not match rather than removing
 * them. Copying takes only the visible selected rows, while export and print always use every line
 * in lines_. The clear button only emits clear_requested, and the owner asks for confirmation and
 * empties the tape.
 */
#include "ui/history/tape_window.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/history/tape_texts.h"
#include "core/text/plan_text_ids.h"
#include "core/text/text_ids.h"
#include "ui/base/file_io.h"
#include "ui/base/toolkit_translations.h"
#include "ui/printing/print_support.h"
#include "ui/shell/file_dialog.h"

namespace zelto {

namespace {

QString qt_text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString line_text(const TapeLine& line) {
    return QString::fromStdString(line.text);
}

// When the line was written shows as its tooltip.
void show_time(QListWidgetItem* item, const TapeLine& line) {
    // A line with an empty time gets no tooltip.
    if (!line.time.empty()) item->setToolTip(qt_text(line.time));
}

} // namespace

// Qt::Window makes this a separate window even though it has a parent.
TapeWindow::TapeWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("nastro");
    auto* layout = new QVBoxLayout(this);
    search_ = new QLineEdit(this);
    search_->setObjectName("cerca");
    search_->setClearButtonEnabled(true);
    layout->addWidget(search_);
    list_ = new QListWidget(this);
    list_->setObjectName("righe");
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    list_->setUniformItemSizes(true); // twenty thousand lines stay quick
    layout->addWidget(list_, 1);
    auto* buttons = new QHBoxLayout;
    const auto button = [&](const char* name) {
        auto* b = new QPushButton(this);
        b->setObjectName(name);
        b->setAutoDefault(false);
        buttons->addWidget(b);
        return b;
    };
    copy_ = button("copia");
    clear_ = button("svuota");
    export_text_ = button("esporta_testo");
    export_csv_ = button("esporta_csv");
    print_ = button("stampa");
    buttons->addStretch(1);
    layout->addLayout(buttons);
    connect(search_, &QLineEdit::textChanged, this, &TapeWindow::search);
    connect(copy_, &QPushButton::clicked, this, &TapeWindow::copy_selected);
    connect(clear_, &QPushButton::clicked, this, &TapeWindow::clear_requested);
    connect(export_text_, &QPushButton::clicked, this, [this] { export_file(false); });
    connect(export_csv_, &QPushButton::clicked, this, [this] { export_file(true); });
    connect(print_, &QPushButton::clicked, this, &TapeWindow::print);
    resize(420, 480);
    // Sets the texts with the initial language_ so the window is never shown blank. The owner
    // calls show_language again with the real language.
    show_language(language_);
}

void TapeWindow::show_language(Language language) {
    language_ = language;
    namespace id = text_id::tape;
    const auto t = [language](int text) { return qt_text(zelto::text(text, language)); };
    setWindowTitle(t(id::window_title));
    search_->setPlaceholderText(t(id::search));
    copy_->setText(t(id::copy));
    clear_->setText(t(id::clear));
    export_text_->setText(t(id::export_text));
    export_csv_->setText(t(id::export_csv));
    print_->setText(t(id::print));
}

// Only the new lines are held against the search: with twenty thousand lines
// in the window, a key must not look at every row again.
void TapeWindow::add_lines(const std::vector<TapeLine>& lines, std::size_t kept) {
    // A new row is hidden unless the search is empty or the row contains the search text, ignoring
    // case. For example, with a search of "12", a new line "3 + 4 = 7" is added but hidden.
    const QString wanted = search_->text();
    QListWidgetItem* last_shown = nullptr;
    for (const auto& line : lines) {
        lines_.push_back(line);
        list_->addItem(line_text(line));
        auto* item = list_->item(list_->count() - 1);
        show_time(item, line);
        const bool shown = wanted.isEmpty() || item->text().contains(wanted, Qt::CaseInsensitive);
        item->setHidden(!shown);
        if (shown) last_shown = item;
    }
    // For example, with kept at 20000 and 20001 lines held, the oldest row goes. takeItem hands
    // ownership of the item back to the caller, so it is deleted here.
    while (lines_.size() > kept) {
        lines_.pop_front();
        delete list_->takeItem(0);
    }
    if (!last_shown) return;
    // With a search active, the last matching row becomes the current row. Without one, the list
    // only scrolls to it.
    if (!wanted.isEmpty()) list_->setCurrentItem(last_shown);
    list_->scrollToItem(last_shown);
}

void TapeWindow::show_lines(const std::deque<TapeLine>& lines) {
    lines_ = lines;
    list_->clear();
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(lines.size()));
    for (const auto& line : lines)
        texts << line_text(line);
    // All the texts are added in one call. The tooltips are then set by row number, which matches
    // the index into lines_.
    list_->addItems(texts);
    for (int row = 0; row < list_->count(); ++row)
        show_time(list_->item(row), lines_[static_cast<std::size_t>(row)]);
    follow_search();
}

void TapeWindow::search(const QString& text) {
    // A call with text that differs from the box sets the box and returns. textChanged then calls
    // search again with matching text, and the filter runs only once.
    if (search_->text() != text) {
        search_->setText(text); // comes back here through textChanged
        return;
    }
    follow_search();
}

void TapeWindow::follow_search() {
    const QString wanted = search_->text();
    QListWidgetItem* last = nullptr;
    for (int row = 0; row < list_->count(); ++row) {
        auto* item = list_->item(row);
        const bool shown = wanted.isEmpty() || item->text().contains(wanted, Qt::CaseInsensitive);
        item->setHidden(!shown);
        if (shown) last = item;
    }
    if (!last) return;
    if (!wanted.isEmpty()) list_->setCurrentItem(last);
    list_->scrollToItem(last);
}

QString TapeWindow::selected_text() const {
    QStringList texts;
    for (int row = 0; row < list_->count(); ++row)
        if (list_->item(row)->isSelected() && !list_->item(row)->isHidden())
            texts << list_->item(row)->text();
    return texts.join('\n');
}

void TapeWindow::copy_selected() {
    const QString text = selected_text();
    // Nothing is copied when no visible row is selected. Otherwise the text ends with a newline,
    // like every line of the plain export.
    if (!text.isEmpty()) QApplication::clipboard()->setText(text + '\n');
}

std::string TapeWindow::plain_text() const {
    std::string text;
    // Every line is included, whatever the search hides.
    for (const auto& line : lines_) {
        text += line.text;
        text += '\n';
    }
    return text;
}

std::string TapeWindow::csv_text() const {
    return tape_csv({lines_.begin(), lines_.end()}, language_);
}

Listing TapeWindow::listing() const {
    // The printout is the window title in bold, followed by an empty top part and then one
    // movement part for each line.
    Listing listing;
    listing.push_back(
        {ListingPart::top,
         {{1, std::string(zelto::text(text_id::tape::window_title, language_)), true, false}}});
    listing.push_back({ListingPart::top, {}});
    for (const auto& line : lines_)
        listing.push_back({ListingPart::movement, {{1, line.text, false, false}}});
    return listing;
}

void TapeWindow::print() {
    print_with_dialog(this, listing());
}

void TapeWindow::export_file(bool csv) {
    // The default name in the interface's language: nastro.csv, tape.csv, ...
    const auto base = zelto::text(text_id::tape_file_name, language_);
    const QString name = QString::fromUtf8(base.data(), static_cast<qsizetype>(base.size())) +
                         (csv ? ".csv" : ".txt");
    ToolkitTranslations::needed(); // Qt's texts in place before its dialog is made
    // The dialog opens in the last folder used, with the default name and a filter that matches
    // the format.
    QFileDialog dialog(this, QString(), QDir(FileDialog::last_folder()).filePath(name),
                       csv ? "CSV (*.csv)" : "Text (*.txt)");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(csv ? "csv" : "txt");
    // A cancelled dialog, or one with no file chosen, writes nothing.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    const QString path = dialog.selectedFiles().constFirst();
    const std::string text = csv ? csv_text() : plain_text();
    // save_file returns a value that tests true on failure. The warning shows the generic message,
    // the native path and the reason in the window's language. Only a successful save remembers
    // the folder.
    if (const auto error =
            save_file(path, QByteArrayView(text.data(), static_cast<qsizetype>(text.size()))))
        QMessageBox::warning(this, QString(),
                             qt_text(zelto::text(text_id::cannot_open_file, language_)) + "\n" +
                                 QDir::toNativeSeparators(path) + ": " +
                                 QString::fromStdString(file_reason(error, language_)));
    else
        FileDialog::remember_folder(path);
}

void TapeWindow::keyPressEvent(QKeyEvent* event) {
    // The copy shortcut copies the visible selected lines, Escape closes the window, and every
    // other key gets Qt's default handling.
    if (event->matches(QKeySequence::Copy)) {
        copy_selected();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace zelto
