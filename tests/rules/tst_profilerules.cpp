// The profile rules without a window: the readings of the worked cases, and
// which rule decides at and just beyond every bound.

#include "ProfileRules.h"

#include <QTest>

#include <array>
#include <cmath>
#include <limits>

namespace {
// The eight lines in screen order: for each panel its diagnosis, then its
// course of action.
using Lines = std::array<QString, 8>;

// Flattens a reading into the same screen order as the expected table: panel p's diagnosis goes to
// slot 2p and its course to slot 2p+1, so panel 1 fills slots 2 and 3.
Lines LinesOf(const ProfileReading &reading) {
  Lines lines;
  for (int panel = 0; panel < kResultPanels; ++panel) {
    lines[2 * panel] = reading[panel].Diagnosis;
    lines[2 * panel + 1] = reading[panel].Course;
  }
  return lines;
}

// Takes the eight literals in the same diagnosis-then-course order per panel as LinesOf, so each
// table entry lines up slot for slot with what the rules produce.
Lines L(const char16_t *fauxpo, const char16_t *fauxpoCat, const char16_t *chromo, const char16_t *chromoCat,
        const char16_t *malfo, const char16_t *malfoCat, const char16_t *patho, const char16_t *pathoCat) {
  return {QString::fromUtf16(fauxpo),    QString::fromUtf16(fauxpoCat), QString::fromUtf16(chromo),
          QString::fromUtf16(chromoCat), QString::fromUtf16(malfo),     QString::fromUtf16(malfoCat),
          QString::fromUtf16(patho),     QString::fromUtf16(pathoCat)};
}

// What each reading shows, written out independently of the program: 0 is
// the reset alone, 1 is rule 1 over the reset, 2 to 11 the other rules.
const Lines &Reading(int rule) {
  // Built once, on the first call, and indexed by rule number, so rule must lie from 0 to 11;
  // every shown value in the data functions stays in that range.
  static const Lines readings[] = {
      L(u"...", u"", u"", u"", u"", u"", u"", u""),
      L(u"Erreur de calcul", u"Vérifiez l'âge gestationnel+++", u" Trisomie 21", u" Caryotype", u"", u"", u"", u""),
      L(u"Métrorragies", u"", u"", u"", u"Spina, Anencéphalie, Laparoschosis, Omphalocèle",
        u"Contrôle écho, Crâne, Rachis, Ombilic, Reins", u"", u""),
      L(u"Gémellaire", u"Echographie", u"Triploidie, T13", u"Caryotype", u"", u"", u"MFIU, RCIU, MPA, Oligoamnios",
        u"Echographie"),
      L(u"Gémellaire, Erreur de terme", u"Dynamique des MS sur second prélèvement", u"Triploidie, T16 Mosaique",
        u"Caryotype", u"", u"", u"", u""),
      L(u"", u"", u"", u"", u"", u"", u"Mort Foetale in Utéro (MFIU)", u"Echographie"),
      L(u"", u"", u"T21", u"Caryotype", u"", u"", u"", u""),
      L(u"Déficit congénital en AFP", u"Pas de conséquence foetale", u"T21", u"Caryotype", u"Syndrôme de Williams",
        u"Echo Cardio", u"", u""),
      L(u"", u"", u"*T18* T13, Triploidie", u"Caryotype", u"", u"", u"RCIU", u"Echographie, Biométrie, Doppler"),
      L(u"Jumeaux, Ins.Rénale Mater.", u"Echographie, Biologie", u"Triploidie, Turner (45 X0), Placenta (T16)",
        u"Caryotype", u"Môle", u"Echographie", u"HTA,HELLP,LUPUS", u"Echographie, Biométrie, Dopplers Art.U, Biologie"),
      L(u"", u"", u"T18,T13,Triploidie", u"Caryotype", u"", u"", u"RCIU", u"Echographie, Biométrie, Dopplers"),
      L(u"", u"", u"Ichtyose X", u"", u"Syndrome de Smith-Lemli-Opitz (SLO)", u"Echographie", u"", u""),
  };
  return readings[rule];
}

constexpr double kInf = std::numeric_limits<double>::infinity();
// Above and Below step to the adjacent representable double, so Above(2.5) is the smallest value
// greater than 2.5. A row at a bound and a row one step past it show whether the comparison there
// is strict or inclusive, with no value left between them.
double Above(double bound) { return std::nextafter(bound, kInf); }
double Below(double bound) { return std::nextafter(bound, -kInf); }

// Quotes every line, so a failing comparison prints all eight slots and an empty line still shows
// as "" in its place.
QString Describe(const Lines &lines) {
  QStringList quoted;
  for (const QString &line : lines)
    quoted.append(u'"' + line + u'"');
  return quoted.join(QStringLiteral(" | "));
}
} // namespace

class ProfileRulesTest : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void workedCases_data();
  void workedCases();
  void lastRuleDecides_data();
  void lastRuleDecides();
};

void ProfileRulesTest::workedCases_data() {
  QTest::addColumn<double>("n");
  QTest::addColumn<double>("afp");
  QTest::addColumn<double>("hcg");
  QTest::addColumn<double>("e3");
  QTest::addColumn<int>("shown");

  // With every marker at 1, no marker rule fires; N 700 gives the reset, while N 200 falls below
  // 250 and brings in rule 1.
  QTest::newRow("700/1/1/1 the reset alone") << 700.0 << 1.0 << 1.0 << 1.0 << 0;
  QTest::newRow("200/1/1/1 rule 1 over the reset") << 200.0 << 1.0 << 1.0 << 1.0 << 1;
  // Three rules match, and the expected reading is rule 7's alone, with nothing left over from
  // rules 1 or 6.
  QTest::newRow("100/0.5/2/1 rules 1, 6, 7: rule 7") << 100.0 << 0.5 << 2.0 << 1.0 << 7;
  // hCG 0.2 still counts as low and gives rule 10, while 0.21 does not, so the bound at 0.2 is
  // included.
  QTest::newRow("700/1/0.2/1 rule 10") << 700.0 << 1.0 << 0.2 << 1.0 << 10;
  QTest::newRow("700/1/0.21/1 the reset alone") << 700.0 << 1.0 << 0.21 << 1.0 << 0;
  QTest::newRow("700/1/1/0.2 rule 11") << 700.0 << 1.0 << 1.0 << 0.2 << 11;
  // hCG 3 alone would give rule 9, but estriol 0.2 also matches rule 11, which comes later and
  // replaces it.
  QTest::newRow("700/1/3/0.2 rule 9 overwritten by 11") << 700.0 << 1.0 << 3.0 << 0.2 << 11;
  QTest::newRow("700/2.5/1/1 rule 2") << 700.0 << 2.5 << 1.0 << 1.0 << 2;
  QTest::newRow("700/2.5/3/1 rule 9") << 700.0 << 2.5 << 3.0 << 1.0 << 9;
  QTest::newRow("700/3/3/1 rule 4") << 700.0 << 3.0 << 3.0 << 1.0 << 4;
  QTest::newRow("700/3/2/1 rule 3") << 700.0 << 3.0 << 2.0 << 1.0 << 3;
  QTest::newRow("700/2.5/0.5/1 rule 5") << 700.0 << 2.5 << 0.5 << 1.0 << 5;
  QTest::newRow("700/0.5/2/1 rule 7") << 700.0 << 0.5 << 2.0 << 1.0 << 7;
  QTest::newRow("700/0.5/2.2/1 rule 6") << 700.0 << 0.5 << 2.2 << 1.0 << 6;
  QTest::newRow("700/0.5/2.5/1 rule 9") << 700.0 << 0.5 << 2.5 << 1.0 << 9;
  QTest::newRow("700/0.5/0.5/1 rule 8") << 700.0 << 0.5 << 0.5 << 1.0 << 8;
  QTest::newRow("700/4/0.1/0.1 rule 5") << 700.0 << 4.0 << 0.1 << 0.1 << 5;
  QTest::newRow("100/3/1/1 rule 2, nothing of rule 1") << 100.0 << 3.0 << 1.0 << 1.0 << 2;
  // Traced: N 0 is below 250 for rule 1, hCG 0 is at most 0.2 for rule 10, and estriol 0 is at
  // most 0.2 for rule 11; the last of these, 11, is expected.
  QTest::newRow("0/1/0/0 only AFP filled: rules 1, 10, 11") << 0.0 << 1.0 << 0.0 << 0.0 << 11;
  // Values no slider gives are compared like any others.
  QTest::newRow("-5/1/1/1 negative risk: rule 1") << -5.0 << 1.0 << 1.0 << 1.0 << 1;
  QTest::newRow("6000/4/1/1 above the sliders: rule 2") << 6000.0 << 4.0 << 1.0 << 1.0 << 2;
  QTest::newRow("-1/-1/-1/-1 all negative: rule 8") << -1.0 << -1.0 << -1.0 << -1.0 << 8;
  QTest::newRow("700/1/1e9/1 huge hCG: rule 9") << 700.0 << 1.0 << 1e9 << 1.0 << 9;
}

void ProfileRulesTest::workedCases() {
  QFETCH(double, n);
  QFETCH(double, afp);
  QFETCH(double, hcg);
  QFETCH(double, e3);
  QFETCH(int, shown);
  const Lines got = LinesOf(EvaluateRules({n, afp, hcg, e3}));
  // Comparing the described strings rather than the arrays makes a failure print every slot of
  // both readings.
  QCOMPARE(Describe(got), Describe(Reading(shown)));
  // The same values always read the same.
  QCOMPARE(LinesOf(EvaluateRules({n, afp, hcg, e3})), got);
}

// Each row is a point of the bounds table; rows marked `anyRisk` hold for
// every N and are read with N on both sides of 250.
void ProfileRulesTest::lastRuleDecides_data() {
  QTest::addColumn<double>("afp");
  QTest::addColumn<double>("hcg");
  QTest::addColumn<double>("e3");
  QTest::addColumn<bool>("anyRisk");
  QTest::addColumn<double>("n");
  QTest::addColumn<int>("shown");

  // For row, the 0.0 stored in the n column is never read, because lastRuleDecides then tries five
  // N values of its own.
  auto row = [](const char *tag, double afp, double hcg, double e3, int shown) {
    QTest::newRow(tag) << afp << hcg << e3 << true << 0.0 << shown;
  };
  // A risk row fixes one N, for middle points where N alone decides between rule 1 and the reset.
  auto risk = [](const char *tag, double afp, double hcg, double e3, double n, int shown) {
    QTest::newRow(tag) << afp << hcg << e3 << false << n << shown;
  };

  // afpHigh and afpLow sit one step outside the AFP bounds. The later blocks use exactly 2.5 and
  // 0.5, which behave like the high and the low side respectively.
  const double afpHigh = Above(2.5), afpLow = Below(0.5);
  // With high AFP, hCG walks upward: up to 0.5 gives rule 5, above 0.5 and below 2.0 gives rule 2,
  // from 2.0 to just below 2.5 gives rule 3, and 2.5 gives rule 4.
  row("AFP >2.5, hCG 0: rule 5", afpHigh, 0.0, 1.0, 5);
  row("AFP >2.5, hCG 0.5: rules 2, 5: rule 5", afpHigh, 0.5, 1.0, 5);
  row("AFP >2.5, hCG just above 0.5: rule 2", afpHigh, Above(0.5), 1.0, 2);
  row("AFP >2.5, hCG just below 2.0: rule 2", afpHigh, Below(2.0), 1.0, 2);
  row("AFP >2.5, hCG 2.0: rules 2, 3: rule 3", afpHigh, 2.0, 1.0, 3);
  row("AFP >2.5, hCG just below 2.5: rule 3", afpHigh, Below(2.5), 1.0, 3);
  row("AFP >2.5, hCG 2.5: rules 3, 4: rule 4", afpHigh, 2.5, 1.0, 4);
  row("AFP 3.5, hCG 3.5, estriol 0: rule 4", 3.5, 3.5, 0.0, 4);
  row("AFP >2.5, estriol 0 changes nothing: rule 2", afpHigh, 1.0, 0.0, 2);

  // With low AFP the hCG bounds fall differently: up to 0.5 gives rule 8, above 0.5 up to and
  // including 2.0 gives rule 7, and above 2.0 gives rule 6. So hCG 2.0 reads as rule 3 on the high
  // side but rule 7 here.
  row("AFP <0.5, hCG 0: rule 8", afpLow, 0.0, 1.0, 8);
  row("AFP <0.5, hCG 0.5: rules 7, 8: rule 8", afpLow, 0.5, 1.0, 8);
  row("AFP <0.5, hCG just above 0.5: rule 7", afpLow, Above(0.5), 1.0, 7);
  row("AFP <0.5, hCG 2.0: rules 6, 7: rule 7", afpLow, 2.0, 1.0, 7);
  row("AFP <0.5, hCG just above 2.0: rule 6", afpLow, Above(2.0), 1.0, 6);
  row("AFP <0.5, hCG 3, estriol 0: rule 6", afpLow, 3.0, 0.0, 6);
  row("AFP 0, hCG 0, estriol 0: rule 8", 0.0, 0.0, 0.0, 8);

  // Estriol at 0.2 (rule 11) wins over every other match; hCG at or below 0.2 (rule 10) wins over
  // rules 5 and 8; hCG 2.5 (rule 9) wins over rules 3, 4 and 6.
  row("AFP 1, estriol 0.2: rule 11", 1.0, 1.0, 0.2, 11);
  row("AFP 0.5, estriol 0.2, hCG 0.2: rules 8, 10, 11: rule 11", 0.5, 0.2, 0.2, 11);
  row("AFP 2.5, estriol 0.2, hCG 3: rules 4, 9, 11: rule 11", 2.5, 3.0, 0.2, 11);
  row("AFP 1, hCG 0.2, estriol just above 0.2: rule 10", 1.0, 0.2, Above(0.2), 10);
  row("AFP 0.5, hCG 0, estriol 1: rules 8, 10: rule 10", 0.5, 0.0, 1.0, 10);
  row("AFP 2.5, hCG 0.2: rules 5, 10: rule 10", 2.5, 0.2, 1.0, 10);
  row("AFP 1, hCG 2.5: rule 9", 1.0, 2.5, 1.0, 9);
  row("AFP 0.5, hCG 2.5: rules 6, 9: rule 9", 0.5, 2.5, 1.0, 9);
  row("AFP 2.5, hCG 2.5: rules 3, 4, 9: rule 9", 2.5, 2.5, 1.0, 9);

  // AFP of exactly 0.5 follows the low-AFP hCG bounds traced above; just above 0.2 it is back to
  // rule 8, and just below 2.5 it is still rule 6.
  row("AFP 0.5, hCG just above 0.2: rule 8", 0.5, Above(0.2), 1.0, 8);
  row("AFP 0.5, hCG 0.5: rules 7, 8: rule 8", 0.5, 0.5, 1.0, 8);
  row("AFP 0.5, hCG just above 0.5: rule 7", 0.5, Above(0.5), 1.0, 7);
  row("AFP 0.5, hCG 2.0: rule 7", 0.5, 2.0, 1.0, 7);
  row("AFP 0.5, hCG just above 2.0: rule 6", 0.5, Above(2.0), 1.0, 6);
  row("AFP 0.5, hCG just below 2.5: rule 6", 0.5, Below(2.5), 1.0, 6);

  row("AFP 2.5, hCG just above 0.2: rule 5", 2.5, Above(0.2), 1.0, 5);
  row("AFP 2.5, hCG 0.5: rules 2, 5: rule 5", 2.5, 0.5, 1.0, 5);
  row("AFP 2.5, hCG just above 0.5: rule 2", 2.5, Above(0.5), 1.0, 2);
  row("AFP 2.5, hCG just below 2.0: rule 2", 2.5, Below(2.0), 1.0, 2);
  row("AFP 2.5, hCG 2.0: rule 3", 2.5, 2.0, 1.0, 3);
  row("AFP 2.5, hCG just below 2.5: rule 3", 2.5, Below(2.5), 1.0, 3);

  // Between the bounds N decides, and only there.
  const double afpMidLow = Above(0.5), afpMidHigh = Below(2.5);
  // N just below 250 gives rule 1 and N 250 gives the reset, so rule 1 needs N strictly under 250.
  // Markers one step inside their bounds still count as middle values.
  risk("middle, N just below 250: rule 1", 1.0, 1.0, 1.0, Below(250), 1);
  risk("middle, N 250: the reset", 1.0, 1.0, 1.0, 250, 0);
  risk("middle, N 0: rule 1", 1.0, 1.0, 1.0, 0, 1);
  risk("middle, N 5000: the reset", 1.0, 1.0, 1.0, 5000, 0);
  risk("AFP just above 0.5, N 700: the reset", afpMidLow, 1.0, 1.0, 700, 0);
  risk("AFP just below 2.5, N 700: the reset", afpMidHigh, 1.0, 1.0, 700, 0);
  risk("AFP just above 0.5, N 249: rule 1", afpMidLow, 1.0, 1.0, 249, 1);
  risk("AFP just below 2.5, N 249: rule 1", afpMidHigh, 1.0, 1.0, 249, 1);
  risk("hCG just above 0.2, N 700: the reset", 1.0, Above(0.2), 1.0, 700, 0);
  risk("hCG just below 2.5, N 700: the reset", 1.0, Below(2.5), 1.0, 700, 0);
  risk("estriol just above 0.2, N 700: the reset", 1.0, 1.0, Above(0.2), 700, 0);
  risk("hCG just above 0.2, estriol just above 0.2, N 100: rule 1", 1.0, Above(0.2), Above(0.2), 100, 1);
}

void ProfileRulesTest::lastRuleDecides() {
  QFETCH(double, afp);
  QFETCH(double, hcg);
  QFETCH(double, e3);
  QFETCH(bool, anyRisk);
  QFETCH(double, n);
  QFETCH(int, shown);
  // For anyRisk rows, the same markers are read at N 0, just below 250, 250, 700 and 5000,
  // covering both sides of the N bound; otherwise only the row's N is used.
  const QList<double> risks = anyRisk ? QList<double>{0.0, Below(250), 250.0, 700.0, 5000.0} : QList<double>{n};
  for (double risk : risks) {
    const Lines got = LinesOf(EvaluateRules({risk, afp, hcg, e3}));
    // The comparison is written out rather than done with QCOMPARE so the message can name the
    // failing N. That N is printed with 17 significant digits, so Below(250) does not show as 250.
    if (got != Reading(shown))
      QFAIL(qPrintable(QStringLiteral("N %1: %2").arg(risk, 0, 'g', 17).arg(Describe(got))));
  }
}

// QTEST_MAIN supplies main. The moc include follows because the Q_OBJECT class is declared in this
// source file.
QTEST_MAIN(ProfileRulesTest)
#include "tst_profilerules.moc"
