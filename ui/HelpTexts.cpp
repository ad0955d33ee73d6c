// The four cards of the input panels' help buttons.

#include "HelpTexts.h"

#include <QStringList>

namespace {
// Builds nine lines joined by a lone carriage return: rule, name, rule, then terms, origin and
// range, each after an empty line. Each argument must be a null-terminated UTF-16 literal.
QString Card(const char16_t *name, const char16_t *terms, const char16_t *origin, const char16_t *range) {
  // A rule of 46 '=' characters, used both above and below the name.
  const QString rule(46, u'=');
  return QStringList{rule,
                     QString::fromUtf16(name),
                     rule,
                     QString(),
                     QString::fromUtf16(terms),
                     QString(),
                     QString::fromUtf16(origin),
                     QString(),
                     QString::fromUtf16(range)}
      .join(u'\r');
}
} // namespace

// Entry i is returned for kind i, so the table's order must follow InputKind and kind must be
// below kInputs. The cards are built once, on the first call, and the returned reference stays
// valid afterwards.
const HelpCard &HelpCardOf(InputKind kind) {
  static const HelpCard cards[kInputs] = {
      {QStringLiteral("Triplo test"),
       Card(u"NOM: Triplo-Test des Marqueurs sériques", u"MEDLINE: Triple-Marker Test, Maternal Serum Screening",
            u"ORIGINE: Algorithme Bayésien protégé par l'industrie", u"NORMES: Seuil d'intervention au delà de 1/250")},
      {QStringLiteral("AFP"), Card(u"NOM: Alfpha Foeto Protéine", u"MEDLINE: Alpha-Fetoproteins, Fetuin, Fetoprotein,",
                                   u"ORIGINE: Foetus", u"NORMES: 0,5 -> 2,5 ZuZ")},
      {QStringLiteral("Bêta-HCG"), Card(u"NOM: Fraction bêta de l'Hormone Gonadotrophine Chorionique",
                                        u"MESH: Chorionic Gonadotropin, beta Subunit, Human",
                                        u"ORIGINE: Trophoblaste, Placenta", u"NORMES: 0,5 - 2 ZuZ")},
      {QStringLiteral("U-E3"),
       Card(u"NOM: Estriol non conjugué", u"MESH: Unconjugated Estriol", u"ORIGINE: Placenta", u"NORMES: > 0,2 ZuZ")},
  };
  return cards[kind];
}
