// The eleven profile rules, in their numbered order.

#include "ProfileRules.h"

using namespace Qt::Literals::StringLiterals;

namespace {
// What a rule does to the two lines of one panel.
struct Cell {
  enum class Op { Unchanged, Set, Append } op;
  QString diagnosis, course;
};

Cell Set(const QString &diagnosis, const QString &course) { return {Cell::Op::Set, diagnosis, course}; }
Cell Append(const QString &diagnosis, const QString &course) { return {Cell::Op::Append, diagnosis, course}; }
const Cell Unchanged{Cell::Op::Unchanged, {}, {}};
const Cell SetEmpty = Set(u""_s, u""_s);

struct Rule {
  int number;
  bool (*holds)(const MarkerValues &);
  Cell fauxpo, chromo, malfo, patho;
};

// In number order, applied in that order over the reset. Every bound is
// inclusive but N < 250.
const Rule kRules[] = {
    {.number = 1,
     .holds = [](const MarkerValues &v) { return v.N < 250; },
     .fauxpo = Set(u"Erreur de calcul"_s, u"Vérifiez l'âge gestationnel+++"_s),
     .chromo = Append(u" Trisomie 21"_s, u" Caryotype"_s),
     .malfo = Unchanged,
     .patho = Unchanged},
    {.number = 2,
     .holds = [](const MarkerValues &v) { return v.Afp >= 2.5 && v.Hcg >= 0.5 && v.Hcg <= 2.0; },
     .fauxpo = Set(u"Métrorragies"_s, u""_s),
     .chromo = SetEmpty,
     .malfo =
         Set(u"Spina, Anencéphalie, Laparoschosis, Omphalocèle"_s, u"Contrôle écho, Crâne, Rachis, Ombilic, Reins"_s),
     .patho = SetEmpty},
    {.number = 3,
     .holds = [](const MarkerValues &v) { return v.Afp >= 2.5 && v.Hcg >= 2.0; },
     .fauxpo = Set(u"Gémellaire"_s, u"Echographie"_s),
     .chromo = Set(u"Triploidie, T13"_s, u"Caryotype"_s),
     .malfo = SetEmpty,
     .patho = Set(u"MFIU, RCIU, MPA, Oligoamnios"_s, u"Echographie"_s)},
    {.number = 4,
     .holds = [](const MarkerValues &v) { return v.Afp >= 2.5 && v.Hcg >= 2.5; },
     .fauxpo = Set(u"Gémellaire, Erreur de terme"_s, u"Dynamique des MS sur second prélèvement"_s),
     .chromo = Set(u"Triploidie, T16 Mosaique"_s, u"Caryotype"_s),
     .malfo = SetEmpty,
     .patho = SetEmpty},
    {.number = 5,
     .holds = [](const MarkerValues &v) { return v.Afp >= 2.5 && v.Hcg <= 0.5; },
     .fauxpo = SetEmpty,
     .chromo = SetEmpty,
     .malfo = SetEmpty,
     .patho = Set(u"Mort Foetale in Utéro (MFIU)"_s, u"Echographie"_s)},
    {.number = 6,
     .holds = [](const MarkerValues &v) { return v.Afp <= 0.5 && v.Hcg >= 2.0; },
     .fauxpo = SetEmpty,
     .chromo = Set(u"T21"_s, u"Caryotype"_s),
     .malfo = SetEmpty,
     .patho = SetEmpty},
    {.number = 7,
     .holds = [](const MarkerValues &v) { return v.Afp <= 0.5 && v.Hcg >= 0.5 && v.Hcg <= 2.0; },
     .fauxpo = Set(u"Déficit congénital en AFP"_s, u"Pas de conséquence foetale"_s),
     .chromo = Set(u"T21"_s, u"Caryotype"_s),
     .malfo = Set(u"Syndrôme de Williams"_s, u"Echo Cardio"_s),
     .patho = SetEmpty},
    {.number = 8,
     .holds = [](const MarkerValues &v) { return v.Afp <= 0.5 && v.Hcg <= 0.5; },
     .fauxpo = SetEmpty,
     .chromo = Set(u"*T18* T13, Triploidie"_s, u"Caryotype"_s),
     .malfo = SetEmpty,
     .patho = Set(u"RCIU"_s, u"Echographie, Biométrie, Doppler"_s)},
    {.number = 9,
     .holds = [](const MarkerValues &v) { return v.Afp >= 0.5 && v.Afp <= 2.5 && v.Hcg >= 2.5; },
     .fauxpo = Set(u"Jumeaux, Ins.Rénale Mater."_s, u"Echographie, Biologie"_s),
     .chromo = Set(u"Triploidie, Turner (45 X0), Placenta (T16)"_s, u"Caryotype"_s),
     .malfo = Set(u"Môle"_s, u"Echographie"_s),
     .patho = Set(u"HTA,HELLP,LUPUS"_s, u"Echographie, Biométrie, Dopplers Art.U, Biologie"_s)},
    {.number = 10,
     .holds = [](const MarkerValues &v) { return v.Afp >= 0.5 && v.Afp <= 2.5 && v.Hcg <= 0.2; },
     .fauxpo = SetEmpty,
     .chromo = Set(u"T18,T13,Triploidie"_s, u"Caryotype"_s),
     .malfo = SetEmpty,
     .patho = Set(u"RCIU"_s, u"Echographie, Biométrie, Dopplers"_s)},
    {.number = 11,
     .holds = [](const MarkerValues &v) { return v.Afp >= 0.5 && v.Afp <= 2.5 && v.E3 <= 0.2; },
     .fauxpo = SetEmpty,
     .chromo = Set(u"Ichtyose X"_s, u""_s),
     .malfo = Set(u"Syndrome de Smith-Lemli-Opitz (SLO)"_s, u"Echographie"_s),
     .patho = SetEmpty},
};

// A rule's cell for each panel, in the panels' order.
constexpr const Cell Rule::*kCellOf[kResultPanels] = {&Rule::fauxpo, &Rule::chromo, &Rule::malfo, &Rule::patho};

void Apply(const Cell &cell, ResultLines &lines) {
  switch (cell.op) {
  case Cell::Op::Unchanged: break;
  case Cell::Op::Set: lines = {cell.diagnosis, cell.course}; break;
  case Cell::Op::Append:
    lines.Diagnosis += cell.diagnosis;
    lines.Course += cell.course;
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
