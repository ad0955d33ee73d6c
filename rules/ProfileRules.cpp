#include "ProfileRules.h"

namespace {
using Condition = bool (*)(const MarkerValues &);

struct Rule {
  Condition holds;
  // Rule 1 adds its chromosome lines to what stands; the others write all
  // eight lines.
  bool appendsChromo;
  const char16_t *lines[kResultPanels][2];
};

// Every bound is inclusive but N < 250.
const Rule kRules[] = {
    {[](const MarkerValues &v) { return v.N < 250; }, true,
     {{u"Erreur de calcul", u"Vérifiez l'âge gestationnel+++"}, {u" Trisomie 21", u" Caryotype"}, {}, {}}},
    {[](const MarkerValues &v) { return v.Afp >= 2.5 && v.Hcg >= 0.5 && v.Hcg <= 2.0; }, false,
     {{u"Métrorragies", u""},
      {u"", u""},
      {u"Spina, Anencéphalie, Laparoschosis, Omphalocèle", u"Contrôle écho, Crâne, Rachis, Ombilic, Reins"},
      {u"", u""}}},
    {[](const MarkerValues &v) { return v.Afp >= 2.5 && v.Hcg >= 2.0; }, false,
     {{u"Gémellaire", u"Echographie"},
      {u"Triploidie, T13", u"Caryotype"},
      {u"", u""},
      {u"MFIU, RCIU, MPA, Oligoamnios", u"Echographie"}}},
    {[](const MarkerValues &v) { return v.Afp >= 2.5 && v.Hcg >= 2.5; }, false,
     {{u"Gémellaire, Erreur de terme", u"Dynamique des MS sur second prélèvement"},
      {u"Triploidie, T16 Mosaique", u"Caryotype"},
      {u"", u""},
      {u"", u""}}},
    {[](const MarkerValues &v) { return v.Afp >= 2.5 && v.Hcg <= 0.5; }, false,
     {{u"", u""}, {u"", u""}, {u"", u""}, {u"Mort Foetale in Utéro (MFIU)", u"Echographie"}}},
    {[](const MarkerValues &v) { return v.Afp <= 0.5 && v.Hcg >= 2.0; }, false,
     {{u"", u""}, {u"T21", u"Caryotype"}, {u"", u""}, {u"", u""}}},
    {[](const MarkerValues &v) { return v.Afp <= 0.5 && v.Hcg >= 0.5 && v.Hcg <= 2.0; }, false,
     {{u"Déficit congénital en AFP", u"Pas de conséquence foetale"},
      {u"T21", u"Caryotype"},
      {u"Syndrôme de Williams", u"Echo Cardio"},
      {u"", u""}}},
    {[](const MarkerValues &v) { return v.Afp <= 0.5 && v.Hcg <= 0.5; }, false,
     {{u"", u""}, {u"*T18* T13, Triploidie", u"Caryotype"}, {u"", u""}, {u"RCIU", u"Echographie, Biométrie, Doppler"}}},
    {[](const MarkerValues &v) { return v.Afp >= 0.5 && v.Afp <= 2.5 && v.Hcg >= 2.5; }, false,
     {{u"Jumeaux, Ins.Rénale Mater.", u"Echographie, Biologie"},
      {u"Triploidie, Turner (45 X0), Placenta (T16)", u"Caryotype"},
      {u"Môle", u"Echographie"},
      {u"HTA,HELLP,LUPUS", u"Echographie, Biométrie, Dopplers Art.U, Biologie"}}},
    {[](const MarkerValues &v) { return v.Afp >= 0.5 && v.Afp <= 2.5 && v.Hcg <= 0.2; }, false,
     {{u"", u""}, {u"T18,T13,Triploidie", u"Caryotype"}, {u"", u""}, {u"RCIU", u"Echographie, Biométrie, Dopplers"}}},
    {[](const MarkerValues &v) { return v.Afp >= 0.5 && v.Afp <= 2.5 && v.E3 <= 0.2; }, false,
     {{u"", u""}, {u"Ichtyose X", u""}, {u"Syndrome de Smith-Lemli-Opitz (SLO)", u"Echographie"}, {u"", u""}}},
};

// The texts are static, so the lines share them instead of copying.
QString Text(const char16_t *text) {
  if (!text)
    return QString();
  return QString::fromRawData(reinterpret_cast<const QChar *>(text), qsizetype(std::char_traits<char16_t>::length(text)));
}
} // namespace

ProfileReading EvaluateRules(const MarkerValues &values) {
  ProfileReading reading;
  reading[Fauxpo].Diagnosis = QStringLiteral("...");
  for (const Rule &rule : kRules) {
    if (!rule.holds(values))
      continue;
    if (rule.appendsChromo) {
      reading[Fauxpo] = {Text(rule.lines[Fauxpo][0]), Text(rule.lines[Fauxpo][1])};
      reading[Chromo].Diagnosis += Text(rule.lines[Chromo][0]);
      reading[Chromo].Course += Text(rule.lines[Chromo][1]);
      continue;
    }
    for (int panel = 0; panel < kResultPanels; ++panel)
      reading[panel] = {Text(rule.lines[panel][0]), Text(rule.lines[panel][1])};
  }
  return reading;
}
