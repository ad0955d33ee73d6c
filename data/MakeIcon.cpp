// Writes the program icon, the picture the window shows, as PNG files for
// the desktop's icon theme, from menus to launchers:
//   triprofil_icon <folder> <size>...   gives <folder>/<size>/triprofil.png

#include "Pictures.h"

#include <QDir>
#include <QGuiApplication>
#include <QPixmap>

#include <cstdio>

int main(int argc, char *argv[]) {
  QGuiApplication app(argc, argv);
  const QStringList args = QCoreApplication::arguments();
  if (args.size() < 3) {
    std::fprintf(stderr, "usage: triprofil_icon <folder> <size>...\n");
    return 2;
  }
  for (const QString &size : args.mid(2)) {
    const int side = size.toInt();
    const QString folder = args[1] + u'/' + size;
    // Drawn at each size, never scaled from a smaller one.
    const QPixmap picture = side > 0 ? ProgramPicture(side) : QPixmap();
    if (side <= 0 || picture.size() != QSize(side, side) || !QDir().mkpath(folder) ||
        !picture.save(folder + QStringLiteral("/triprofil.png"), "PNG")) {
      std::fprintf(stderr, "triprofil_icon: cannot write the %s pixel icon\n", qPrintable(size));
      return 1;
    }
  }
  return 0;
}
