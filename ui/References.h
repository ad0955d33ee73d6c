/*
 * Holds the bibliography menu's targets as inline string constants, so every file that includes
 * this header shares one definition of each. Each constant is built from adjacent string literals
 * that the compiler joins into one. ShellOpen in References.cpp hands each one to the shell as it
 * stands, so nothing here is encoded, checked or joined at run time. Nothing indexes these
 * constants by position; only the names tie them to their handlers, so the menu order is kept by
 * hand.
 */
#pragma once
// The fixed addresses of the bibliography menu, in menu order.

#include <QString>

namespace References {
// The first nine constants all query one disease search page and differ only in the data_id value
// and the group, type and title fields. Their parameters are already percent-encoded, so a new
// entry must be written the same way.
inline const QString DeficitAfp =
    QStringLiteral("http://www.orpha.net/consor/www/cgi-bin/Disease_Search.php?lng=FR&data_id=17784"
                   "&Disease_Disease_Search_diseaseGroup=AFP&Disease_Disease_Search_diseaseType=Gen"
                   "&Maladie%28s%29/groupes%20de%20maladies=Deficit-congenital-en-alpha-foetoproteine"
                   "&title=Deficit-congenital-en-alpha-foetoproteine&search=Disease_Search_Simple");
inline const QString IchtyoseX =
    QStringLiteral("http://www.orpha.net/consor/www/cgi-bin/Disease_Search.php?lng=FR&data_id=20534"
                   "&Disease_Disease_Search_diseaseGroup=ichtyose-X&Disease_Disease_Search_diseaseType=Pat"
                   "&Maladie%28s%29/groupes%20de%20maladies=Ichtyose-syndromique-liee-a-l-X"
                   "&title=Ichtyose-syndromique-liee-a-l-X&search=Disease_Search_Simple");
inline const QString Trisomie13 = QStringLiteral(
    "http://www.orpha.net/consor/www/cgi-bin/Disease_Search.php?lng=FR&data_id=337"
    "&Disease_Disease_Search_diseaseGroup=trisomie-13&Disease_Disease_Search_diseaseType=Pat"
    "&Maladie%28s%29/groupes%20de%20maladies=Trisomie-13&title=Trisomie-13&search=Disease_Search_Simple");
inline const QString Trisomie16 =
    QStringLiteral("http://www.orpha.net/consor/www/cgi-bin/Disease_Search.php?lng=FR&data_id=1236"
                   "&Disease_Disease_Search_diseaseGroup=trisomie-16&Disease_Disease_Search_diseaseType=Pat"
                   "&Maladie%28s%29/groupes%20de%20maladies=Trisomie-16-en-mosaique&title=Trisomie-16-en-mosaique"
                   "&search=Disease_Search_Simple");
// Trisomie21 comes before Trisomie18 because it follows the menu, not numeric order.
inline const QString Trisomie21 = QStringLiteral(
    "http://www.orpha.net/consor/www/cgi-bin/Disease_Search.php?lng=FR&data_id=116"
    "&Disease_Disease_Search_diseaseGroup=trisomie-21&Disease_Disease_Search_diseaseType=Pat"
    "&Maladie%28s%29/groupes%20de%20maladies=Trisomie-21&title=Trisomie-21&search=Disease_Search_Simple");
inline const QString Trisomie18 = QStringLiteral(
    "http://www.orpha.net/consor/www/cgi-bin/Disease_Search.php?lng=FR&data_id=339"
    "&Disease_Disease_Search_diseaseGroup=trisomie-18&Disease_Disease_Search_diseaseType=Pat"
    "&Maladie%28s%29/groupes%20de%20maladies=Trisomie-18&title=Trisomie-18&search=Disease_Search_Simple");
inline const QString Triploidie =
    QStringLiteral("http://www.orpha.net/consor/www/cgi-bin/Disease_Search.php?lng=FR&data_id=1232"
                   "&Disease_Disease_Search_diseaseGroup=triploidie&Disease_Disease_Search_diseaseType=Pat"
                   "&Maladie%28s%29/groupes%20de%20maladies=Triploidie&title=Triploidie&search=Disease_Search_Simple");
inline const QString SmithLemliOpitz =
    QStringLiteral("http://www.orpha.net/consor/www/cgi-bin/Disease_Search.php?lng=FR&data_id=3574"
                   "&Disease_Disease_Search_diseaseGroup=Smith-Lemli-Opitz&Disease_Disease_Search_diseaseType=Pat"
                   "&Maladie%28s%29/groupes%20de%20maladies=Syndrome-de-Smith-Lemli-Opitz"
                   "&title=Syndrome-de-Smith-Lemli-Opitz&search=Disease_Search_Simple");
inline const QString Williams =
    QStringLiteral("http://www.orpha.net/consor/www/cgi-bin/Disease_Search.php?lng=FR&data_id=145"
                   "&Disease_Disease_Search_diseaseGroup=Williams&Disease_Disease_Search_diseaseType=Pat"
                   "&Maladie%28s%29/groupes%20de%20maladies=Syndrome-de-Williams&title=Syndrome-de-Williams"
                   "&search=Disease_Search_Simple");
// The last five point straight at single documents rather than at a search page: four PDF files
// and one .pps file.
inline const QString Hellp = QStringLiteral("http://www.cngof.fr/D_TELE/RPC_HELLP_1999.pdf");
inline const QString Rciu = QStringLiteral("http://www.cngof.fr/data/RCP/CNGOF_2013_FINAL_RPC_rciu.pdf");
inline const QString ConduiteATenir = QStringLiteral("http://www.cngof.fr/D_TELE/RPC_CAT_marqueurs_2004.pdf");
inline const QString MarqueurAtypique =
    QStringLiteral("http://www.gyneweb.fr/Sources/obstetrique/marqueurs-atypiques.pps");
// This is the final constant. A new reference also needs a menu field and a Click handler in
// TForm1, and wiring in the layout.
inline const QString InfoBiomnis = QStringLiteral("http://www.biomnis.com/referentiel/liendoc/precis/TRISOMIE-21.pdf");
} // namespace References
