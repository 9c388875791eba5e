#include "platform/linux/qt/BoxDialog.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <new>
#include <optional>

#include "platform/linux/qt/AccessibleText.h"
#include "platform/linux/qt/LiteralTitle.h"

namespace vosperin {
namespace {

constexpr int kIconSize = 32;

QStyle::StandardPixmap PixmapOf(BoxIcon icon) {
  switch (icon) {
    case BoxIcon::kError:
      return QStyle::SP_MessageBoxCritical;
    case BoxIcon::kQuestion:
      return QStyle::SP_MessageBoxQuestion;
    case BoxIcon::kWarning:
      return QStyle::SP_MessageBoxWarning;
    default:
      return QStyle::SP_MessageBoxInformation;
  }
}

// The key that moves the focus between the buttons, if `event` is one.
std::optional<FocusKey> FocusKeyOf(const QKeyEvent& event) {
  const Qt::KeyboardModifiers chords =
      Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
  if (event.modifiers() & chords) return std::nullopt;
  switch (event.key()) {
    case Qt::Key_Left:
      return FocusKey::kLeft;
    case Qt::Key_Right:
      return FocusKey::kRight;
    case Qt::Key_Up:
      return FocusKey::kUp;
    case Qt::Key_Down:
      return FocusKey::kDown;
    case Qt::Key_Tab:
      return FocusKey::kTab;
    case Qt::Key_Backtab:
      return FocusKey::kShiftTab;
    default:
      return std::nullopt;
  }
}

// The program's icon, drawn at each size the module holds (the sizes a
// window's icon is drawn at), from the resources built into the module: an
// icon file installed beside it may be missing. Each is decoded as the box
// is built, so a larger one would delay every box.
QIcon ProgramIcon() {
  QIcon icon;
  const QDir sizes(QStringLiteral(":/vosperin"));
  for (const QString& file : sizes.entryList(QDir::Files)) {
    // Read as the PNG files they are: asked what a file holds, Qt loads
    // every image format plugin it has, which costs more than the drawings.
    QImageReader reader(sizes.filePath(file), "png");
    reader.setAutoDetectImageFormat(false);
    icon.addPixmap(QPixmap::fromImage(reader.read()));
  }
  return icon;
}

}  // namespace

BoxDialog::BoxDialog(const BoxModel& layout, const std::string& caption,
                     std::string_view copied_text)
    : layout_(layout), caption_(caption), copied_text_(copied_text) {
  // Before the box has an accessible interface, so that the first is ours.
  InstallAccessibleFactory();
  Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint |
                          Qt::MSWindowsFixedSizeDialogHint;
  // Sets 2 and 4 have no way out but their buttons: no close button.
  if (layout_.escape_result != 0) flags |= Qt::WindowCloseButtonHint;
  if (layout_.stays_on_top) flags |= Qt::WindowStaysOnTopHint;
  setWindowFlags(flags);
  setWindowTitle(LiteralTitle(QString::fromStdString(caption_)));
  setWindowIcon(ProgramIcon());

  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->setSpacing(0);
  // The box cannot be resized; it is as large as its parts.
  outer->setSizeConstraint(QLayout::SetFixedSize);

  // The text panel is drawn in the colour of a text field, as on Windows.
  auto* text_panel = new QWidget(this);
  text_panel->setBackgroundRole(QPalette::Base);
  text_panel->setAutoFillBackground(true);
  text_row_ = new QHBoxLayout(text_panel);
  text_row_->setContentsMargins(kBoxMargin, kBoxMargin * 2, kBoxMargin * 2,
                                kBoxMargin * 2);
  text_row_->setSpacing(kBoxMargin);
  icon_ = new QLabel(text_panel);
  if (layout_.icon != BoxIcon::kNone) {
    icon_->setPixmap(style()
                         ->standardIcon(PixmapOf(layout_.icon))
                         .pixmap(kIconSize, kIconSize));
    icon_->setFixedSize(kIconSize, kIconSize);
    // What a screen reader says of it: its meaning, as the Windows box
    // announces it, in the user's words.
    icon_->setAccessibleName(
        QString::fromStdString(layout_.icon_words.meaning));
    icon_->setAccessibleDescription(
        QString::fromStdString(layout_.icon_words.description));
  } else {
    icon_->hide();
  }
  text_row_->addWidget(icon_, 0, Qt::AlignTop);
  outer->addWidget(text_panel);

  button_panel_ = new QWidget(this);
  auto* button_row = new QHBoxLayout(button_panel_);
  button_row->setContentsMargins(kBoxMargin, kBoxMargin, kBoxMargin,
                                 kBoxMargin);
  button_row->addStretch();
  const int min_width = fontMetrics().horizontalAdvance(QLatin1Char('x')) * 13;
  for (std::size_t i = 0; i < layout_.buttons.size(); ++i) {
    const BoxButton& button = layout_.buttons[i];
    auto* push =
        new QPushButton(QString::fromStdString(button.caption), button_panel_);
    push->setMinimumWidth(min_width);
    // Enter presses the button that has the focus, as on Windows.
    push->setAutoDefault(true);
    connect(push, &QPushButton::clicked, this, [this, i] { OnButton(i); });
    // The arrows and Tab are the box's, not the button's: they go round the
    // buttons as the box model says.
    push->installEventFilter(this);
    button_row->addWidget(push);
    buttons_.push_back(push);
  }
  button_row->addStretch();
  outer->addWidget(button_panel_);

  if (!buttons_.empty()) {
    QPushButton* chosen = buttons_[layout_.default_index];
    chosen->setDefault(true);
    chosen->setFocus(Qt::OtherFocusReason);
  }
}

void BoxDialog::SetTextWidget(QWidget* text) {
  text_ = text;
  text->setParent(text_row_->parentWidget());
  text_row_->addWidget(text, 1, Qt::AlignTop | Qt::AlignLeft);
  // The text can take the focus, so that a screen reader can move to it and
  // read it whole; the buttons keep the first focus, and Tab from them goes
  // round the buttons only, as in the Windows box.
  text->setFocusPolicy(Qt::TabFocus);
  text->installEventFilter(this);
}

bool BoxDialog::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress)
    return QDialog::eventFilter(watched, event);
  const auto& key = *static_cast<QKeyEvent*>(event);
  if (watched == text_ && key.matches(QKeySequence::Copy)) {
    CopyToClipboard();
    return true;
  }
  const auto button = std::find(buttons_.begin(), buttons_.end(), watched);
  const std::optional<FocusKey> move = FocusKeyOf(key);
  if (button != buttons_.end() && move) {
    const std::size_t next = layout_.FocusAfter(
        static_cast<std::size_t>(button - buttons_.begin()), *move);
    buttons_[next]->setFocus(*move == FocusKey::kShiftTab
                                 ? Qt::BacktabFocusReason
                                 : Qt::TabFocusReason);
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

int BoxDialog::ChromeHeight() const {
  const QMargins margins = text_row_->contentsMargins();
  return margins.top() + margins.bottom() + button_panel_->sizeHint().height();
}

int BoxDialog::ChromeWidth() const {
  const QMargins margins = text_row_->contentsMargins();
  const int icon =
      icon_->isHidden() ? 0 : icon_->width() + text_row_->spacing();
  return margins.left() + margins.right() + icon;
}

void BoxDialog::SetMinimumBoxWidth(int width) {
  button_panel_->setMinimumWidth(width);
}

void BoxDialog::FitButtons(int width) {
  if (button_panel_->layout()->sizeHint().width() <= width) return;
  for (QPushButton* button : buttons_) button->setMinimumWidth(0);
  if (button_panel_->layout()->sizeHint().width() <= width) return;
  int widest = 0;
  for (QPushButton* button : buttons_)
    widest = std::max(widest, button->sizeHint().width());
  const QMargins margins = button_panel_->layout()->contentsMargins();
  const int spacing = button_panel_->layout()->spacing();
  const int columns =
      std::max(1, (width - margins.left() - margins.right() + spacing) /
                      (widest + spacing));
  // The buttons stay children of the panel when its row goes.
  delete button_panel_->layout();
  auto* rows = new QGridLayout(button_panel_);
  rows->setContentsMargins(margins);
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    const int place = static_cast<int>(i);
    rows->addWidget(buttons_[i], place / columns, place % columns);
  }
}

void BoxDialog::CenterOnScreen() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  adjustSize();
  const QRect area = screen->availableGeometry();
  QRect frame = geometry();
  frame.moveCenter(area.center());
  move(std::max(frame.left(), area.left()), std::max(frame.top(), area.top()));
}

QString BoxDialog::SpokenDescription() const {
  const QString text =
      layout_.text_rule == TextRule::kLabel
          ? SpokenText(WithoutAccelerator(std::string(copied_text_)))
          : SpokenText(copied_text_);
  const QString meaning = QString::fromStdString(layout_.icon_words.meaning);
  return meaning.isEmpty() ? text : meaning + QStringLiteral(". ") + text;
}

void BoxDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // As Qt's own message box announces itself.
  QAccessibleEvent alert(this, QAccessible::Alert);
  QAccessible::updateAccessibility(&alert);
}

void BoxDialog::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Copy)) {
    CopyToClipboard();
    return;
  }
  // Page Up and Page Down scroll the text wherever the focus is.
  if ((event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown) &&
      text_ != nullptr) {
    QCoreApplication::sendEvent(text_, event);
    return;
  }
  // A button's underlined letter presses it, with or without Alt.
  const Qt::KeyboardModifiers chords = Qt::ControlModifier | Qt::MetaModifier;
  const QString typed = event->text();
  if (!(event->modifiers() & chords) && typed.size() == 1) {
    const std::size_t index = layout_.ButtonForKey(typed[0].unicode());
    if (index < buttons_.size()) {
      buttons_[index]->setFocus(Qt::ShortcutFocusReason);
      buttons_[index]->click();
      return;
    }
  }
  QDialog::keyPressEvent(event);
}

void BoxDialog::reject() {
  if (layout_.escape_result != 0) done(layout_.escape_result);
}

void BoxDialog::OnButton(std::size_t index) {
  const std::int32_t result = layout_.ResultOf(index);
  if (result != 0) done(result);
}

void BoxDialog::CopyToClipboard() const {
  // A copy of a large text needs memory the box may not have: the copy is
  // then not made, and the box stays as it is.
  try {
    const std::string text = layout_.ClipboardText(caption_, copied_text_);
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
  } catch (const std::bad_alloc&) {
    QApplication::beep();
  }
}

}  // namespace vosperin
