// The application object: start-up, the message loop, the message box and
// the error box.

#include "Application.h"

#include "Forms.h"
#include "Guard.h"
#include "MessageForm.h"
#include "SysUtils.h"

#include <QApplication>
#include <QFileInfo>
#include <QFont>
#include <QLibraryInfo>
#include <QStyleFactory>
#include <QTranslator>

#include <cstdio>

namespace {
// A static object, so its constructor installs the error reporter before main runs.
TApplication theApplication;

// The text of an error: the run time's message, or what the library says.
QString MessageOf(const std::exception &error) {
  // A run-time Exception gives its own Message; any other std::exception gives what(), read as
  // UTF-8.
  const auto *exception = dynamic_cast<const Exception *>(&error);
  return exception ? exception->Message() : QString::fromUtf8(error.what());
}
} // namespace

TApplication *const Application = &theApplication;

TApplication::TApplication() {
  // The reporter goes through the Application pointer, which points at theApplication.
  SetErrorReporter([](const std::exception &error) { Application->ShowException(error); });
}

void TApplication::Initialize() {
  // A process-wide flag, so a second call does nothing; the first call needs the QApplication to
  // exist already, for the style and the translator's parent.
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
  // Parented to qApp, so it goes with the application; if no French qtbase file loads, the
  // toolkit's own dialogs stay untranslated.
  auto *translator = new QTranslator(qApp);
  if (translator->load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(translator);
  GetFormatSettings();
}

void TApplication::Run() {
  // If showing the main form already called Terminate, the loop is not entered at all.
  terminated_ = false;
  if (auto *form = dynamic_cast<TForm *>(mainForm_.data()))
    form->ShowMainForm();
  if (!terminated_)
    QApplication::exec();
  // The QPointer is null if the form was already destroyed, and deleting null does nothing.
  delete mainForm_.data();
}

void TApplication::Terminate() {
  terminated_ = true;
  QCoreApplication::quit();
}

int TApplication::MessageBox(const QString &text, const QString &caption, int flags) {
  TBox box;
  box.title = caption;
  box.text = text;
  // Only the icon bits count: MB_OK | MB_ICONERROR is 0x10, which gives Critical; flags without
  // icon bits leave the default icon.
  switch (flags & 0xF0) {
  case MB_ICONERROR: box.icon = QMessageBox::Critical; break;
  case MB_ICONQUESTION: box.icon = QMessageBox::Question; break;
  case MB_ICONWARNING: box.icon = QMessageBox::Warning; break;
  case MB_ICONINFORMATION: box.icon = QMessageBox::Information; break;
  default: break;
  }
  // With no main form yet, the QPointer passes null as the box's parent.
  ShowBox(mainForm_, box);
  return IDOK;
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

// The cut is at the first full stop: "/opt/tri.PROFIL.bin" gives "tri", then "Tri"; a path ending
// in a slash gives the empty title.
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
  // The test is by character code: "Not found" gains a stop, while "Done.", "Why?" and "(see log)"
  // end at or below "." and stay unchanged.
  if (!message.isEmpty() && message.back() > u'.')
    return message + u'.';
  return message;
}

int RunProgram(int argc, char *argv[], const std::function<void()> &startUp) {
  char fallbackName[] = "triprofil";
  int toolkitArgc = 1;
  // Only the program name reaches the toolkit; both arrays stay alive as long as the QApplication,
  // which keeps referring to them.
  char *toolkitArgv[] = {argc > 0 && argv[0] ? argv[0] : fallbackName, nullptr};
  QApplication toolkit(toolkitArgc, toolkitArgv);
  // An exception escaping startUp, including one from a layout that CreateForm could not load,
  // ends with status 1 after the toolkit object is destroyed.
  try {
    startUp();
  } catch (const std::exception &error) {
    std::fprintf(stderr, "%s\n", qUtf8Printable(MessageOf(error)));
    return 1;
  }
  return 0;
}
