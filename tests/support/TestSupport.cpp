// What the window tests share.

#include "TestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

MainWindow::MainWindow(bool show) {
  Application->Initialize();
  FormatSettings = FrenchSettings();
  Application->CreateForm(Form1);
  if (show) {
    RealignTree(Form1->Client());
    Form1->ShowMainForm();
    Form1->activateWindow();
    // The exposure wait runs first and the activation wait only if it succeeds; a failure only
    // warns, so the test goes on with a window that may lack focus.
    if (!QTest::qWaitForWindowExposed(Form1) || !QTest::qWaitForWindowActive(Form1))
      qWarning("the main window did not become active");
  }
}

// Form1 is reset to null so that later code reading it finds no pointer to a deleted form.
MainWindow::~MainWindow() {
  delete Form1;
  Form1 = nullptr;
}

ShellRecorder::ShellRecorder() {
  // The handler captures this, so the destructor must clear it before calls is destroyed;
  // otherwise a later request would append to a dead list.
  SetShellHandler([this](const ShellRequest &request) { calls.append(request); });
}

ShellRecorder::~ShellRecorder() { SetShellHandler({}); }

HandlerRuns::HandlerRuns() {
  TJvCalcEdit *edits[4] = {Form1->edit_triplo, Form1->edit_afp, Form1->edit_hcg, Form1->edit_E3};
  for (int i = 0; i < 4; ++i) {
    TNotifyEvent handler = edits[i]->OnChange;
    // The original handler is captured by value and still called after the count, so the edit
    // behaves as before. Slot i follows the array order: 0 triplo, 1 afp, 2 hcg, 3 E3.
    edits[i]->OnChange = [this, i, handler](TObject *sender) {
      ++runs[i];
      handler(sender);
    };
  }
}

QList<ShownBox> CatchBoxes(const std::function<void()> &action, const QString &closeWith,
                           const std::function<void(QMessageBox *)> &inspect) {
  QList<ShownBox> boxes;
  // The timer only fires while an event loop runs, so a box is caught only while a modal exec
  // spins inside action. A box opened after action returns is missed, because the watcher is
  // stopped by then.
  QTimer watcher;
  watcher.setInterval(10);
  QObject::connect(&watcher, &QTimer::timeout, [&] {
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    // Each tick handles only a visible QMessageBox that is the active modal widget, so other
    // dialogs are left alone.
    if (!box || !box->isVisible())
      return;
    ShownBox shown;
    shown.title = box->windowTitle();
    shown.text = box->text();
    shown.icon = int(box->icon());
    // The default button is chosen unless a button's text equals closeWith. With buttons "Oui" and
    // "Non", default "Non" and closeWith "Oui", "Oui" is clicked. Failing both, the first button
    // is clicked, and a box with no buttons is closed.
    QAbstractButton *chosen = box->defaultButton();
    for (QAbstractButton *button : box->buttons()) {
      shown.buttons.append(button->text());
      if (!closeWith.isEmpty() && button->text() == closeWith)
        chosen = button;
    }
    if (box->defaultButton())
      shown.defaultButton = box->defaultButton()->text();
    boxes.append(shown);
    // inspect runs before the click, while the box is still open and readable.
    if (inspect)
      inspect(box);
    if (!chosen && !box->buttons().isEmpty())
      chosen = box->buttons().front();
    if (chosen)
      chosen->click();
    else
      box->close();
  });
  watcher.start();
  action();
  watcher.stop();
  return boxes;
}

QStringList VisibleState(TForm1 &f) {
  QStringList state;
  for (TJvCalcEdit *edit : {f.edit_triplo, f.edit_afp, f.edit_hcg, f.edit_E3})
    state << QStringLiteral("%1 \"%2\"").arg(edit->objectName(), edit->Text());
  for (TTrackBar *track : {f.Track_triplo, f.Track_afp, f.Track_hcg, f.Track_E3})
    state << QStringLiteral("%1 %2").arg(track->objectName()).arg(track->Position());
  for (TJvCaptionPanel *panel : {f.panel_triplo, f.panel_afp, f.panel_hcg, f.panel_E3, f.panel_fauxpo, f.panel_chromo,
                                 f.panel_malfo, f.panel_patho}) {
    // As a TColor reads: $00BBGGRR.
    const QString colour = QStringLiteral("%1").arg(quint32(panel->CaptionColor()), 8, 16, QChar(u'0')).toUpper();
    const QString shown = panel->isVisible() ? QStringLiteral("shown") : QStringLiteral("hidden");
    state << QStringLiteral("%1 bar $%2 %3").arg(panel->objectName(), colour, shown);
  }
  for (TJvLED *led : {f.led_triplo, f.led_afp1, f.led_afp, f.led_hcg1, f.led_hcg, f.led_e31, f.led_e3, f.led_fauxpo,
                      f.led_chromo, f.led_malfo, f.led_patho})
    // A blinking LED's lit or unlit moment depends on the clock: left out.
    state << (led->Active()
                  ? led->objectName() + QStringLiteral(" blinking")
                  : led->objectName() + (led->Status() ? QStringLiteral(" on steady") : QStringLiteral(" off steady")));
  for (TCustomLabel *line :
       std::initializer_list<TCustomLabel *>{f.label_fauxpo, f.cat_fauxpo, f.label_chromo, f.cat_chromo, f.label_malfo,
                                             f.cat_malfo, f.label_patho, f.cat_patho})
    // The drawn font is read apart from the style: the two could part.
    state << QStringLiteral("%1 \"%2\" style %3%4")
                 .arg(line->objectName(), line->Caption())
                 .arg(int(line->FontStyle()))
                 .arg(line->font().underline() ? QStringLiteral(" underlined") : QString());
  state << QStringLiteral("title ") + f.Caption();
  // The window's own focus control: the one that has the keyboard, or gets it
  // back as soon as the window is active again (a closing box hands the
  // activation back a moment later).
  const QWidget *focus = f.focusWidget();
  QString focusName = QStringLiteral("none");
  if (focus)
    focusName =
        focus->objectName().isEmpty() ? QString::fromLatin1(focus->metaObject()->className()) : focus->objectName();
  state << QStringLiteral("focus ") + focusName;
  return state;
}

QStringList Without(QStringList state, const QStringList &names) {
  // Only the text before the first space is compared, so naming "led_afp" removes "led_afp
  // blinking" but not "led_afp1 on steady".
  state.removeIf([&names](const QString &entry) { return names.contains(entry.section(u' ', 0, 0)); });
  return state;
}

TFormatSettings FrenchSettings() {
  // The separators as the French locale gives them (its group separator is
  // a narrow no-break space); the date and time formats fixed.
  TFormatSettings s = TFormatSettings::FromLocale(QLocale(QLocale::French, QLocale::France));
  // The separators read from the French locale stay in s, while its Locale member becomes the C
  // locale.
  s.Locale = QLocale::c();
  s.ShortDateFormat = QStringLiteral("dd/MM/yyyy");
  s.LongTimeFormat = QStringLiteral("HH:mm:ss");
  return s;
}

QString FrenchGroups(const char *text) {
  // Every plain space becomes the French group separator: "1 234" turns into 1, a narrow no-break
  // space, then 234.
  return QString::fromUtf8(text).replace(u' ', FrenchSettings().ThousandSeparator);
}

TFormatSettings EnglishSettings() {
  // The settings start from the defaults, and only these four fields are set.
  TFormatSettings s;
  s.DecimalSeparator = u'.';
  s.ThousandSeparator = u',';
  s.ShortDateFormat = QStringLiteral("M/d/yyyy");
  s.LongTimeFormat = QStringLiteral("h:mm:ss AP");
  return s;
}

QImage GrabWindow(QWidget *window, const QString &name) {
  QImage image = window->grab().toImage();
  // Pictures go to the folder in TEST_PICTURES, or to the temp folder when that variable is unset.
  // The save's result is not checked, and the image is returned either way.
  const QString folder = qEnvironmentVariable("TEST_PICTURES", QDir::tempPath());
  QDir().mkpath(folder);
  image.save(folder + u'/' + name + QStringLiteral(".png"));
  return image;
}

bool Near(QColor a, QColor b, int tolerance) {
  // Alpha is ignored. With tolerance 8, (10,20,30) and (18,12,30) are near, because each channel
  // differs by at most 8.
  return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
         std::abs(a.blue() - b.blue()) <= tolerance;
}

QColor PixelAt(const QImage &grab, QWidget *window, QWidget *widget, QPoint at) {
  const QPoint p = widget->mapTo(window, at);
  const qreal ratio = grab.devicePixelRatio();
  // Widget coordinates are scaled by the grab's pixel ratio. At ratio 2, window point (5,7) reads
  // pixel (10,14), and fractions are truncated.
  return grab.pixelColor(int(p.x() * ratio), int(p.y() * ratio));
}
