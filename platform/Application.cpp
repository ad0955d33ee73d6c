#include "Application.h"

#include "Forms.h"
#include "SysUtils.h"

#include <QApplication>
#include <QFileInfo>
#include <QFont>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QStyleFactory>
#include <QTranslator>

#include <cstdio>

namespace {
TApplication theApplication;

// Re-reads the format settings when the desktop's locale changes.
class LocaleWatcher : public QObject {
public:
  using QObject::QObject;
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (event->type() == QEvent::LocaleChange && watched == qApp)
      GetFormatSettings();
    return false;
  }
};
} // namespace

TApplication *const Application = &theApplication;

namespace {
// The text of an error: the run time's message, or what the library says.
QString MessageOf(const std::exception &error) {
  const auto *exception = dynamic_cast<const Exception *>(&error);
  return exception ? exception->Message() : QString::fromUtf8(error.what());
}
} // namespace

void TApplication::Initialize() {
  static bool done = false;
  if (done)
    return;
  done = true;
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  // The layout's fonts, by installed fonts of the same metrics.
  QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                             {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
  QFont::insertSubstitutions(QStringLiteral("Arial"),
                             {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
  auto *translator = new QTranslator(qApp);
  if (translator->load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(translator);
  GetFormatSettings();
  qApp->installEventFilter(new LocaleWatcher(qApp));
}

void TApplication::Run() {
  terminated_ = false;
  if (auto *form = dynamic_cast<TForm *>(mainForm_.data()))
    form->ShowMainForm();
  if (!terminated_)
    QApplication::exec();
  delete mainForm_.data();
}

void TApplication::Terminate() {
  terminated_ = true;
  QCoreApplication::quit();
}

int TApplication::MessageBox(const QString &text, const QString &caption, int flags) {
  const TKeyboardKeeper keyboard;
  QMessageBox box(mainForm_);
  box.setWindowTitle(caption);
  box.setText(DisplayText(text));
  box.setTextFormat(Qt::PlainText);
  switch (flags & 0xF0) {
  case MB_ICONERROR: box.setIcon(QMessageBox::Critical); break;
  case MB_ICONQUESTION: box.setIcon(QMessageBox::Question); break;
  case MB_ICONWARNING: box.setIcon(QMessageBox::Warning); break;
  case MB_ICONINFORMATION: box.setIcon(QMessageBox::Information); break;
  default: break;
  }
  switch (flags & 0xF) {
  case MB_OKCANCEL:
    box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    break;
  case MB_YESNO:
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    break;
  default:
    box.setStandardButtons(QMessageBox::Ok);
    break;
  }
  box.setWindowModality(Qt::ApplicationModal);
  switch (box.exec()) {
  case QMessageBox::Cancel: return IDCANCEL;
  case QMessageBox::Yes: return IDYES;
  case QMessageBox::No: return IDNO;
  default: return IDOK;
  }
}

QString TApplication::Title() const {
  if (!title_.isEmpty())
    return title_;
  return TitleFromProgramPath(QCoreApplication::applicationFilePath());
}

bool TApplication::Minimized() const { return mainForm_ && mainForm_->isMinimized(); }

void TApplication::ShowException(const std::exception &error) {
  MessageBox(WithFullStop(MessageOf(error)), Title(), MB_OK | MB_ICONERROR);
}

TKeyboardKeeper::TKeyboardKeeper()
    : window_(QApplication::activeWindow()), focus_(QApplication::focusWidget()) {}

TKeyboardKeeper::~TKeyboardKeeper() {
  if (window_)
    window_->activateWindow();
  if (focus_)
    focus_->setFocus(Qt::ActiveWindowFocusReason);
}

QString TitleFromProgramPath(const QString &path) {
  QString name = QFileInfo(path).fileName();
  const qsizetype dot = name.indexOf(u'.');
  if (dot >= 0)
    name.truncate(dot);
  if (name.isEmpty())
    return name;
  // Program files are lower case here by custom: the first character is
  // raised so that the title reads as a name.
  return name.left(1).toUpper() + name.mid(1).toLower();
}

QString WithFullStop(const QString &message) {
  if (!message.isEmpty() && message.back() > u'.')
    return message + u'.';
  return message;
}

QString DisplayText(const QString &text) {
  QString shown = text;
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  shown.replace(u'\r', u'\n');
  return shown;
}

int RunProgram(const std::function<void()> &startUp) {
  try {
    startUp();
  } catch (const std::exception &error) {
    std::fprintf(stderr, "%s\n", qUtf8Printable(MessageOf(error)));
    return 1;
  }
  return 0;
}
