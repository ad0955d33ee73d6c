// The eleven profile rules, in their numbered order.

#include "ProfileRules.h"

#include <QStringView>

#include <iterator>

using namespace Qt::Literals::StringLiterals;

namespace {
// What a rule does to the two lines of one panel. Views of literals, so that
// the whole table is a constant and its numbering can be checked below.
struct Cell {
  enum class Op { Unchanged, Set, Append } op;
  QStringView diagnosis, course;
};

constexpr Cell Set(QStringView diagnosis, QStringView course) { return {Cell::Op::Set, diagnosis, course}; }
constexpr Cell Append(QStringView diagnosis, QStringView course) { return {Cell::Op::Append, diagnosis, course}; }
constexpr Cell Unchanged{Cell::Op::Unchanged, {}, {}};
constexpr Cell SetEmpty = Set(u"", u"");

struct Rule {
  int number;
  bool (*holds)(const MarkerValues &);
  Cell fauxpo, chromo, malfo, patho;
};

// In number order, applied in that order over the reset. Every bound is
// inclusive but N < 250.
constexpr Rule kRules[] = {
    {.number = 1,
     .holds = [](const MarkerValues &v) { return v.N < 250; },
     .fauxpo = Set(u"Erreur de calcul", u"Vérifiez l'âge gestationnel+++"),
     .chromo = Append(u" Trisomie 21", u" Caryotype"),
     .malfo = Unchanged,
     .patho = Unchanged},
    {.number = 2,
     .holds = [](const MarkerValues &v) { return v.Afp >= 2.5 && v.Hcg >= 0.5 && v.Hcg <= 2.0; },
     .fauxpo = Set(u"Métrorragies", u""),
     .chromo = SetEmpty,
     .malfo = Set(u"Spina, Anencéphalie, Laparoschosis, Omphalocèle", u"Contrôle écho, Crâne, Rachis, Ombilic, Reins"),
     .patho = SetEmpty},
    {.number = 3,
     .holds = [](const MarkerValues &v) { return v.Afp >= 2.5 && v.Hcg >= 2.0; },
     .fauxpo = Set(u"Gémellaire", u"Echographie"),
     .chromo = Set(u"Triploidie, T13", u"Caryotype"),
     .malfo = SetEmpty,
     .patho = Set(u"MFIU, RCIU, MPA, Oligoamnios", u"Echographie")},
    {.number = 4,
     .holds = [](const MarkerValues &v) { return v.Afp >= 2.5 && v.Hcg >= 2.5; },
     .fauxpo = Set(u"Gémellaire, Erreur de terme", u"Dynamique des MS sur second prélèvement"),
     .chromo = Set(u"Triploidie, T16 Mosaique", u"Caryotype"),
     .malfo = SetEmpty,
     .patho = SetEmpty},
    {.number = 5,
     .holds = [](const MarkerValues &v) { return v.Afp >= 2.5 && v.Hcg <= 0.5; },
     .fauxpo = SetEmpty,
     .chromo = SetEmpty,
     .malfo = SetEmpty,
     .patho = Set(u"Mort Foetale in Utéro (MFIU)", u"Echographie")},
    {.number = 6,
     .holds = [](const MarkerValues &v) { return v.Afp <= 0.5 && v.Hcg >= 2.0; },
     .fauxpo = SetEmpty,
     .chromo = Set(u"T21", u"Caryotype"),
     .malfo = SetEmpty,
     .patho = SetEmpty},
    {.number = 7,
     .holds = [](const MarkerValues &v) { return v.Afp <= 0.5 && v.Hcg >= 0.5 && v.Hcg <= 2.0; },
     .fauxpo = Set(u"Déficit congénital en AFP", u"Pas de conséquence foetale"),
     .chromo = Set(u"T21", u"Caryotype"),
     .malfo = Set(u"Syndrôme de Williams", u"Echo Cardio"),
     .patho = SetEmpty},
    {.number = 8,
     .holds = [](const MarkerValues &v) { return v.Afp <= 0.5 && v.Hcg <= 0.5; },
     .fauxpo = SetEmpty,
     .chromo = Set(u"*T18* T13, Triploidie", u"Caryotype"),
     .malfo = SetEmpty,
     .patho = Set(u"RCIU", u"Echographie, Biométrie, Doppler")},
    {.number = 9,
     .holds = [](const MarkerValues &v) { return v.Afp >= 0.5 && v.Afp <= 2.5 && v.Hcg >= 2.5; },
     .fauxpo = Set(u"Jumeaux, Ins.Rénale Mater.", u"Echographie, Biologie"),
     .chromo = Set(u"Triploidie, Turner (45 X0), Placenta (T16)", u"Caryotype"),
     .malfo = Set(u"Môle", u"Echographie"),
     .patho = Set(u"HTA,HELLP,LUPUS", u"Echographie, Biométrie, Dopplers Art.U, Biologie")},
    {.number = 10,
     .holds = [](const MarkerValues &v) { return v.Afp >= 0.5 && v.Afp <= 2.5 && v.Hcg <= 0.2; },
     .fauxpo = SetEmpty,
     .chromo = Set(u"T18,T13,Triploidie", u"Caryotype"),
     .malfo = SetEmpty,
     .patho = Set(u"RCIU", u"Echographie, Biométrie, Dopplers")},
    {.number = 11,
     .holds = [](const MarkerValues &v) { return v.Afp >= 0.5 && v.Afp <= 2.5 && v.E3 <= 0.2; },
     .fauxpo = SetEmpty,
     .chromo = Set(u"Ichtyose X", u""),
     .malfo = Set(u"Syndrome de Smith-Lemli-Opitz (SLO)", u"Echographie"),
     .patho = SetEmpty},
};

// The rules apply in the table's order: a row's number must be its place.
consteval bool NumberedInOrder() {
  int place = 1;
  for (const Rule &rule : kRules)
    if (rule.number != place++)
      return false;
  return true;
}
static_assert(NumberedInOrder(), "a rule's number is not its place in the table");
static_assert(std::size(kRules) == 11, "there are eleven rules");

// A rule's cell for each panel, in the panels' order.
constexpr const Cell Rule::*kCellOf[kResultPanels] = {&Rule::fauxpo, &Rule::chromo, &Rule::malfo, &Rule::patho};

// A text of the table as a QString that shares the literal, built inline as
// a QString literal is (QString::fromRawData is a library call, and made
// the rules twice as slow): a reading allocates no text it only sets.
QString Literal(QStringView text) {
  return QString(QString::DataPointer(nullptr, const_cast<char16_t *>(text.utf16()), text.size()));
}

void Apply(const Cell &cell, ResultLines &lines) {
  switch (cell.op) {
  case Cell::Op::Unchanged: break;
  case Cell::Op::Set: lines = {Literal(cell.diagnosis), Literal(cell.course)}; break;
  case Cell::Op::Append:
    lines.Diagnosis += Literal(cell.diagnosis);
    lines.Course += Literal(cell.course);
    break;
  }
}
} // namespace

ProfileReading EvaluateRules(const MarkerValues &values) {
  ProfileReading reading; // the reset: "..." as the false-positives diagnosis, the seven other lines empty
  reading[Fauxpo].Diagnosis = u"..."_s;
  for (const Rule &rule : kRules)
    if (rule.holds(values))
      for (int panel = 0; panel < kResultPanels; ++panel)
        Apply(rule.*kCellOf[panel], reading[panel]);
  return reading;
}
