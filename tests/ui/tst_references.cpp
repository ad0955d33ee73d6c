// The bibliography menu: each of its fourteen items opens one fixed address
// through the shell and touches nothing in the window.

#include "TestSupport.h"

#include <QApplication>
#include <QMenu>
#include <QTest>

namespace {
using ItemField = TMenuItem *TForm1::*;

// An Orphanet disease page, from its row of identifier, group, type and name.
QString OrphanetAddress(int id, const QString &group, const QString &type, const QString &name) {
  // The first arg replaces %1 with the id. The three-string arg then fills the three lowest
  // markers left, %2, %3 and %4, in a single pass, including both places where %4 appears.
  // Higher-numbered escapes such as %20, %28 and %29 are left as written.
  return QStringLiteral("http://www.orpha.net/consor/www/cgi-bin/Disease_Search.php?lng=FR&data_id=%1"
                        "&Disease_Disease_Search_diseaseGroup=%2&Disease_Disease_Search_diseaseType=%3"
                        "&Maladie%28s%29/groupes%20de%20maladies=%4&title=%4&search=Disease_Search_Simple")
      .arg(id)
      .arg(group, type, name);
}

} // namespace

// Registers the pointer-to-member type with Qt's meta-type system so that it can be used as a
// QTest data column and fetched with QFETCH.
Q_DECLARE_METATYPE(ItemField)

class ReferencesTest : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void itemOpensItsAddress_data();
  void itemOpensItsAddress();
  void keyboardNavigationOpensTheAddress_data();
  void keyboardNavigationOpensTheAddress();
};

// Nine rows are built from the table through OrphanetAddress, and five are given with a literal
// address, fourteen in all.
void ReferencesTest::itemOpensItsAddress_data() {
  // clang-format off
  QTest::addColumn<ItemField>("item");
  QTest::addColumn<QString>("address");
  // `tag` names the test row, and `item` selects the menu item on the form.
  struct Orphanet {
    const char *tag;
    ItemField item;
    int id;
    const char *group, *type, *name;
  };
  const Orphanet orphanet[] = {
      {"mnu_DEFAFP", &TForm1::mnu_DEFAFP, 17784, "AFP", "Gen", "Deficit-congenital-en-alpha-foetoproteine"},
      {"mnu_ICHTYOSE", &TForm1::mnu_ICHTYOSE, 20534, "ichtyose-X", "Pat", "Ichtyose-syndromique-liee-a-l-X"},
      {"mnu_T13", &TForm1::mnu_T13, 337, "trisomie-13", "Pat", "Trisomie-13"},
      {"mnu_T16", &TForm1::mnu_T16, 1236, "trisomie-16", "Pat", "Trisomie-16-en-mosaique"},
      {"mnu_T21", &TForm1::mnu_T21, 116, "trisomie-21", "Pat", "Trisomie-21"},
      {"mnu_T18", &TForm1::mnu_T18, 339, "trisomie-18", "Pat", "Trisomie-18"},
      {"mnu_TRIPLOIDIE", &TForm1::mnu_TRIPLOIDIE, 1232, "triploidie", "Pat", "Triploidie"},
      {"mnu_SLO", &TForm1::mnu_SLO, 3574, "Smith-Lemli-Opitz", "Pat", "Syndrome-de-Smith-Lemli-Opitz"},
      {"mnu_WILLIAMS", &TForm1::mnu_WILLIAMS, 145, "Williams", "Pat", "Syndrome-de-Williams"},
  };
  for (const Orphanet &row : orphanet)
    QTest::newRow(row.tag) << row.item
                           << OrphanetAddress(row.id, QString::fromLatin1(row.group), QString::fromLatin1(row.type),
                                              QString::fromLatin1(row.name));
  // The documents whose address was ours to choose, as chosen: a typo in
  // one opens nothing.
  QTest::newRow("HELPP1") << &TForm1::HELPP1 << QStringLiteral("http://www.cngof.fr/D_TELE/RPC_HELLP_1999.pdf");
  QTest::newRow("RCIU1") << &TForm1::RCIU1 << QStringLiteral("http://www.cngof.fr/data/RCP/CNGOF_2013_FINAL_RPC_rciu.pdf");
  QTest::newRow("CAT1") << &TForm1::CAT1 << QStringLiteral("http://www.cngof.fr/D_TELE/RPC_CAT_marqueurs_2004.pdf");
  QTest::newRow("Marqueuratypique1")
      << &TForm1::Marqueuratypique1 << QStringLiteral("http://www.gyneweb.fr/Sources/obstetrique/marqueurs-atypiques.pps");
  QTest::newRow("InfoBiomnis1") << &TForm1::InfoBiomnis1
                                << QStringLiteral("http://www.biomnis.com/referentiel/liendoc/precis/TRISOMIE-21.pdf");
  // clang-format on
}

// Each row clicks its item twice and checks every field of the first shell request. The second
// click must repeat the target, operation and show command and leave the visible window unchanged.
void ReferencesTest::itemOpensItsAddress() {
  QFETCH(ItemField, item);
  QFETCH(QString, address);
  MainWindow window;
  // Some values first, so that a change would show.
  window->edit_afp->SetValue(2.5);
  const QStringList before = VisibleState(*window);
  ShellRecorder shell;

  ((*window).*item)->Click();
  QCOMPARE(shell.calls.size(), 1);
  const ShellRequest first = shell.calls.front();
  QCOMPARE(first.Owner, nullptr);
  QCOMPARE(first.Operation, QStringLiteral("OPEN"));
  QCOMPARE(first.File, address);
  // isNull, not isEmpty, so an empty string passed instead of none would fail.
  QVERIFY(first.Parameters.isNull());
  QVERIFY(first.Directory.isNull());
  QCOMPARE(first.ShowCmd, 5);

  // Nothing is remembered between clicks, and the window stays as it was.
  ((*window).*item)->Click();
  QCOMPARE(shell.calls.size(), 2);
  QCOMPARE(shell.calls.back().File, first.File);
  QCOMPARE(shell.calls.back().Operation, first.Operation);
  QCOMPARE(shell.calls.back().ShowCmd, first.ShowCmd);
  QCOMPARE(VisibleState(*window), before);
}

// Each key list is sent to whichever popup is active. Right enters a submenu, Down moves one
// entry, and Return activates the highlighted entry.
void ReferencesTest::keyboardNavigationOpensTheAddress_data() {
  QTest::addColumn<QList<int>>("keys"); // after Alt+B opened "Bibliographie"
  QTest::addColumn<ItemField>("item");
  const int down = Qt::Key_Down, right = Qt::Key_Right, enter = Qt::Key_Return;
  QTest::newRow("Orphanet, SLO") << QList<int>{right, down, down, down, down, down, down, down, enter}
                                 << &TForm1::mnu_SLO;
  QTest::newRow("CNGOF, CAT past the separator") << QList<int>{down, right, down, down, enter} << &TForm1::CAT1;
  QTest::newRow("Marqueurs, Info Biomnis") << QList<int>{down, down, right, down, enter} << &TForm1::InfoBiomnis1;
}

// The expected target comes from clicking the item directly first. The keyboard path must then
// produce exactly one request for that same target, with no owner window.
void ReferencesTest::keyboardNavigationOpensTheAddress() {
  QFETCH(QList<int>, keys);
  QFETCH(ItemField, item);
  MainWindow window;
  const QStringList before = VisibleState(*window);
  QString expected;
  {
    ShellRecorder reference;
    ((*window).*item)->Click();
    QCOMPARE(reference.calls.size(), 1);
    expected = reference.calls.front().File;
  }
  ShellRecorder shell;

  QTest::keyClick(&*window, Qt::Key_B, Qt::AltModifier);
  QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
  QCOMPARE(qobject_cast<QMenu *>(QApplication::activePopupWidget()), window->Biliographie1->SubMenu());
  for (int key : keys) {
    // The active popup is looked up again for every key, because Right opens a submenu that takes
    // over as the active popup.
    QWidget *popup = QApplication::activePopupWidget();
    QVERIFY(popup);
    QTest::keyClick(popup, Qt::Key(key));
  }
  // After Return, the test waits until every popup has closed, since the item runs only once the
  // menu is dismissed.
  QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
  QCOMPARE(shell.calls.size(), 1);
  QCOMPARE(shell.calls.front().File, expected);
  QCOMPARE(shell.calls.front().Owner, nullptr);
  // The reference click made before `before` was taken must also have left the window unchanged.
  QCOMPARE(VisibleState(*window), before);
}

// QTEST_MAIN creates the QApplication and runs every private slot of ReferencesTest with its data
// rows.
QTEST_MAIN(ReferencesTest)
#include "tst_references.moc"
