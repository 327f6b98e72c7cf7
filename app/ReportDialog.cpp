/*
 * Shows a report text in a resizable dialog whose buttons depend on the template name. Build
 * creates the controls and the timer in the constructor, so SetText can fill the box at any later
 * point. A modal report only stores its text in SetText and shows it when OnInitDialog runs; a
 * modeless one displays it immediately. OnInitDialog also starts the auto-advance timer, so
 * SetAutoAdvance has to be called before it.
 */
#include "app/ReportDialog.h"

#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <algorithm>

namespace {

constexpr int kOk = 1;
constexpr int kCancel = 2;
// The templates' sizes in dialog units, at 1.5 and 1.625 pixels a unit.
constexpr int kWidth = 330;
constexpr int kOkHeight = 163;
constexpr int kOkCancelHeight = 167;
constexpr int kMargin = 7;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 23;

// Case is ignored. Every other name, kCommandTemplate included, gets the layout with OK alone.
bool IsOkCancelTemplate(const std::string& name) {
    return QString::fromStdString(name).compare(ReportDialog::kOkCancelTemplate,
                                                Qt::CaseInsensitive) == 0;
}

} // namespace

ReportDialog::ReportDialog(const std::string& templateName, QWidget* parent, bool modal)
    : CSmartDialog(templateName, parent, 0.5, 0.5, RememberPosition | RememberSize), modal_(modal) {
    Build();
}

ReportDialog::ReportDialog(bool modal) : ReportDialog(kOkTemplate, nullptr, modal) {}

ReportDialog::~ReportDialog() = default;

void ReportDialog::Build() {
    const bool okCancel = IsOkCancelTemplate(TemplateName());
    const int height = okCancel ? kOkCancelHeight : kOkHeight;
    setWindowTitle("Report Dialog");
    resize(kWidth, height);
    SetResizable(true);

    // With OK alone this is 163 - 7 - 23 = 133. The text box is then 133 - 14 = 119 high, from 7
    // to 126, which leaves one margin above the buttons.
    const int buttonTop = height - kMargin - kButtonHeight;
    edit_ = new QPlainTextEdit(this);
    edit_->setReadOnly(true);
    edit_->setGeometry(kMargin, kMargin, kWidth - 2 * kMargin, buttonTop - 2 * kMargin);
    ok_ = new QPushButton("OK", this);
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &ReportDialog::OnOk);
    RegisterControl(kTextControl, edit_);
    RegisterControl(kOk, ok_);
    if (okCancel) {
        ok_->setGeometry(kMargin, buttonTop, kButtonWidth, kButtonHeight);
        // Created only for this template; otherwise cancel_ stays null and kCancel is not
        // registered.
        cancel_ = new QPushButton("Cancel", this);
        cancel_->setGeometry(kWidth - kMargin - kButtonWidth, buttonTop, kButtonWidth,
                             kButtonHeight);
        connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
        RegisterControl(kCancel, cancel_);
    } else {
        ok_->setGeometry((kWidth - kButtonWidth) / 2, buttonTop, kButtonWidth, kButtonHeight);
    }

    // Only prepared here. When it fires it accepts the dialog, the same result as pressing OK.
    timer_ = new QTimer(this);
    timer_->setSingleShot(true);
    connect(timer_, &QTimer::timeout, this, &QDialog::accept);
}

// "a\nb\n" becomes "a\r\nb". Of several closing line feeds only the last is dropped, so "a\n\n"
// becomes "a\r\n".
std::string ReportDialog::ConvertText(const std::string& text) {
    std::string out;
    out.reserve(std::min<std::size_t>(text.size() + 16, kTextCapacity));
    const std::size_t capacity = kTextCapacity;
    for (std::size_t i = 0; i < text.size() && text[i] != '\0' && out.size() < capacity; ++i) {
        if (text[i] != '\n') {
            out += text[i];
            continue;
        }
        const bool last = i + 1 == text.size() || text[i + 1] == '\0';
        if (last)
            break;
        // A line break needs two places. With 10239 characters written only one is left, so the
        // text ends there instead of with a lone CR.
        if (out.size() + 2 > capacity)
            break;
        out += "\r\n";
    }
    return out;
}

void ReportDialog::SetText(const std::string& text, const std::string& caption) {
    caption_ = caption;
    text_ = ConvertText(text);
    // The stored text and caption reach the controls in OnInitDialog.
    if (modal_)
        return;
    ShowTextInControl();
    // An empty caption keeps the title already shown, which may be the one from an earlier text.
    if (!caption_.empty())
        setWindowTitle(QString::fromStdString(caption_));
    show();
}

// Only stores the values. Calling it after OnInitDialog doesn't start the timer, but it does
// change what the next OK press does.
void ReportDialog::SetAutoAdvance(bool autoAdvance, int delay) {
    autoAdvance_ = autoAdvance;
    delay_ = delay;
}

void ReportDialog::ShowTextInControl() {
    // The box breaks lines itself; CR LF is how the text is kept.
    QString shown = QString::fromStdString(text_);
    shown.replace("\r\n", "\n");
    edit_->setPlainText(shown);
}

void ReportDialog::OnInitDialog() {
    CSmartDialog::OnInitDialog();
    if (!caption_.empty())
        setWindowTitle(QString::fromStdString(caption_));
    ShowTextInControl();
    // Centres a modeless report in the lower left part of the primary screen: at 1920 by 1080 the
    // centre is (480, 810). This comes after the base class step, so it replaces a position set
    // there.
    if (!modal_) {
        if (QScreen* screen = QGuiApplication::primaryScreen()) {
            const QSize screenSize = screen->size();
            QRect rect = WindowRect();
            rect.moveCenter(QPoint(screenSize.width() / 4, screenSize.height() * 3 / 4));
            MoveWindowTo(rect);
        }
    }
    if (autoAdvance_) {
        // The delay is in milliseconds, as QTimer counts.
        timer_->start(delay_);
        ok_->setText("Stop");
    }
    using namespace DialogAnchorFlags;
    using namespace DialogGrowFlags;
    // The layout may name only controls that exist, so kCancel is listed just for the template
    // that creates it. The text box takes up all growth while the buttons stay at the bottom.
    if (IsOkCancelTemplate(TemplateName()))
        SetupDynamicLayout({{kTextControl, Left | Top, Width | Height},
                            {kOk, Left | Bottom, 0},
                            {kCancel, Right | Bottom, 0}},
                           0);
    else
        SetupDynamicLayout({{kTextControl, Left | Top, Width | Height}, {kOk, Bottom, 0}}, 0);
}

// While auto-advancing, the first press only stops the timer and turns the button back into "OK";
// a second press closes the dialog. Clearing the flag is what makes that second press reach
// accept().
void ReportDialog::OnOk() {
    if (autoAdvance_) {
        timer_->stop();
        autoAdvance_ = false;
        ok_->setText("OK");
        return;
    }
    accept();
}
