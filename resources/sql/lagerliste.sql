-- Template of the price and stock database "LagerlisteInstall.sqlite".
--
-- The program copies this file to "Lagerliste.sqlite" at the first start.
-- PreisListe holds one row for every article number that the calculator,
-- the printed parts list, the difference list and the set picture look up;
-- LagerListe holds the stock rows of the articles that the stock booking
-- books. The prices are samples, to be replaced with the dealer's own in
-- the price list window.
--
-- Prices are plain numbers in CHF; PreisMitMwSt is PreisOhneMwSt / 100 *
-- (100 + 8.1) rounded to two decimals, as the VAT pass of the price list
-- window writes it at the default rate. A price typed into a cell that is
-- no number stays the text typed (NUMERIC affinity).
--
-- ID columns are INTEGER PRIMARY KEY AUTOINCREMENT as in the customer
-- database; the price list window numbers a new row itself (highest ID + 1).
-- Artikelnummer is text: five digits, for a coloured stock row followed by
-- "." and the two-digit colour code. The price lookups compare it with a
-- plain number ("WHERE Artikelnummer = 10741"), which text affinity turns
-- into the same text.

CREATE TABLE PreisListe (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    Artikelnummer TEXT,
    Artikel TEXT,
    PreisOhneMwSt NUMERIC,
    PreisMitMwSt NUMERIC
);

CREATE INDEX PreisListeArtikelnummer ON PreisListe (Artikelnummer);

-- Anzahl is the count in stock; the booking reads and writes it as a whole
-- number (it may go below zero).
CREATE TABLE LagerListe (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    Artikelnummer TEXT,
    Artikel TEXT,
    PreisOhneMwSt NUMERIC,
    PreisMitMwSt NUMERIC,
    Farbe TEXT,
    Anzahl INTEGER
);

CREATE INDEX LagerListeArtikelnummer ON LagerListe (Artikelnummer);

-- The articles in the order in which the calculation prices them.
INSERT INTO PreisListe (ID, Artikelnummer, Artikel, PreisOhneMwSt, PreisMitMwSt) VALUES
    ( 1, '10741', 'Rohr, 750 mm',                                                  14.90,   16.11),
    ( 2, '10738', 'Rohr, 500 mm',                                                  12.40,   13.40),
    ( 3, '10736', 'Rohr, 350 mm',                                                  10.90,   11.78),
    ( 4, '10734', 'Rohr, 250 mm',                                                   9.80,   10.59),
    ( 5, '12451', 'Connector',                                                      3.20,    3.46),
    ( 6, '10751', 'Kugel MF8',                                                      4.60,    4.97),
    ( 7, '15167', 'Nivellierfuss, Ø 36 mm, 15 mm',                                  3.90,    4.22),
    ( 8, '10762', 'Lenkrolle, weiche Lauffläche',                                  18.50,   20.00),
    ( 9, '10761', 'Lenkrolle, harte Lauffläche',                                   17.50,   18.92),
    (10, '12067', 'Lenkrolle, mit Arretierung, weiche Lauffläche',                 24.50,   26.48),
    (11, '12066', 'Lenkrolle, mit Arretierung, harte Lauffläche',                  23.50,   25.40),
    (12, '11207', 'Metallelement, 750x350 mm',                                     38.50,   41.62),
    (13, '11360', 'Metallelement, verkürzt, 750x350 mm',                           39.50,   42.70),
    (14, '11213', 'Metallelement, 750x250 mm',                                     32.00,   34.59),
    (15, '11208', 'Metallelement, 500x350 mm',                                     29.50,   31.89),
    (16, '13607', 'Metallelement, verkürzt, 500x350 mm',                           30.50,   32.97),
    (17, '11214', 'Metallelement, 500x250 mm',                                     25.50,   27.57),
    (18, '11211', 'Metallelement, 350x350 mm',                                     23.00,   24.86),
    (19, '11212', 'Metallelement, gelocht, 350x350 mm',                            26.00,   28.11),
    (20, '11217', 'Metallelement, 350x250 mm',                                     19.50,   21.08),
    (21, '11218', 'Metallelement, gelocht, 350x250 mm',                            22.00,   23.78),
    (22, '14263', 'Tür ohne Beschläge, 750x350 mm',                                74.46,   80.49),
    (23, '14131', 'Griffset zu Klapp- und Ausziehtüren',                           24.29,   26.26),
    (24, '18444', 'Schere, 69 N',                                                  16.23,   17.54),
    (25, '18450', 'Dämpferpaket zu Schere',                                         2.34,    2.53),
    (26, '18472', 'Befestigungsset für Schere Typ A zu Klapptür',                  24.29,   26.26),
    (27, '14262', 'Schloss für Klapp-, Auszieh- und Einschubtür, 2 Schlüssel',     28.50,   30.81),
    (28, '15355', 'Befestigungsset für Schlossgriff zu Klapp- und Ausziehtüren',   44.08,   47.65),
    (29, '15020', 'Einschubtür ohne Beschläge, 750x350 mm',                        98.00,  105.94),
    (30, '15019', 'Einschubtür-Heber, 750 mm',                                      8.90,    9.62),
    (31, '14998', 'Führungsprofil rechts Einschubtür',                              6.40,    6.92),
    (32, '14999', 'Führungsprofil links Einschubtür',                               6.40,    6.92),
    (33, '15024', 'Griffset zu Einschubtür',                                       19.80,   21.40),
    (34, '11366', 'Tablar, mit Schlitzen zu Einschubtür, 750x350 mm',              42.00,   45.40),
    (35, '15234', 'Zubehörset für Einschubtür',                                    12.50,   13.51),
    (36, '14190', 'Griff zu Klapp- und Ausziehtüren',                               9.50,   10.27),
    (37, '15426', 'Einschubtür ohne Beschläge, 500x350 mm',                        86.00,   92.97),
    (38, '15427', 'Einschubtür-Heber, 500 mm',                                      7.90,    8.54),
    (39, '15430', 'Tablar, mit Schlitzen zu Einschubtür, 500x350 mm',              34.00,   36.75),
    (40, '14264', 'Tür ohne Beschläge, 750x250 mm',                                74.46,   80.49),
    (41, '14266', 'Tür ohne Beschläge, 500x350 mm',                                67.99,   73.50),
    (42, '16655', 'Tür ohne Beschläge, 500x250 mm',                                67.99,   73.50),
    (43, '11103', 'Ausziehtablar ohne Beschläge, 750x350 mm',                      69.60,   75.24),
    (44, '18453', 'Teleskopauszug mit Endeinzug, links, 350 mm',                   27.62,   29.86),
    (45, '18454', 'Teleskopauszug mit Endeinzug, rechts, 350 mm',                  27.62,   29.86),
    (46, '14108', 'Tablarwinkel zu Ausziehtablar, links, 350 mm',                   4.41,    4.77),
    (47, '14109', 'Tablarwinkel zu Ausziehtablar, rechts, 350 mm',                  4.41,    4.77),
    (48, '18477', 'Befestigungsset zu Ausziehtablar (350 mm)',                     19.23,   20.79),
    (49, '18475', 'Ausziehtür Befestigungsset',                                    32.46,   35.09),
    (50, '13518', 'Ausziehtablar ohne Beschläge, 500x350 mm',                      46.97,   50.77),
    (51, '10853', 'Einsatz mittel ohne Frontblenden, 350 mm',                      54.00,   58.37),
    (52, '16785', 'Seiten-/Zwischenwand zu Schublade, 350x350 mm',                 18.50,   20.00),
    (53, '16791', 'Stirn-/Rückwand zu Schublade, 750x350 mm',                      24.50,   26.48),
    (54, '16786', 'Seiten-/Zwischenwand zu Schublade, 350x250 mm',                 16.50,   17.84),
    (55, '16792', 'Stirn-/Rückwand zu Schublade, 750x250 mm',                      21.50,   23.24),
    (56, '16794', 'Stirn-/Rückwand zu Schublade, 500x350 mm',                      19.50,   21.08),
    (57, '16795', 'Stirn-/Rückwand zu Schublade, 500x250 mm',                      17.50,   18.92),
    (58, '11139', 'Zwischentablar ohne Beschläge, 750x350 mm',                     36.00,   38.92),
    (59, '11140', 'Zwischentablarträgerset mit Schraube',                           4.80,    5.19),
    (60, '16651', 'Zwischentablar ohne Beschläge, 500x350 mm',                     29.00,   31.35),
    (61, '12488', 'Rohr, 750 mm, mit Montageschlitzen inkl. Connectoren',          19.90,   21.51),
    (62, '12487', 'Rohr, 500 mm, mit Montageschlitzen inkl. Connectoren',          17.40,   18.81),
    (63, '12485', 'Rohr, 350 mm, mit Montageschlitzen inkl. Connectoren',          15.90,   17.19);


-- Stock rows without colour: the frame parts that the booking books whatever
-- colour is chosen. The booking books the 750 mm tubes under the stock
-- number 10742; the price list prices them as 10741.
WITH Teile (ID, Artikelnummer, Preisnummer) AS (VALUES
    (1, '10742', '10741'),
    (2, '10738', '10738'),
    (3, '10736', '10736'),
    (4, '10734', '10734'),
    (5, '12451', '12451'),
    (6, '10751', '10751'),
    (7, '15167', '15167')
)
INSERT INTO LagerListe (ID, Artikelnummer, Artikel, PreisOhneMwSt, PreisMitMwSt, Farbe, Anzahl)
SELECT t.ID, t.Artikelnummer, p.Artikel, p.PreisOhneMwSt, p.PreisMitMwSt, '', 0
FROM Teile t JOIN PreisListe p ON p.Artikelnummer = t.Preisnummer
ORDER BY t.ID;

-- Coloured stock rows: the panels and the 750x350 fronts in all fourteen
-- colours, generated as the price list window generates them for a new
-- article: one row per colour in the order of the colour table, the article
-- number followed by "." and the colour code, IDs counted up from the
-- highest ID before.
WITH Farben (Position, Farbe, Code) AS (VALUES
    (1, 'Reinweiss', '24'),
    (2, 'Lichtgrau', '29'),
    (3, 'Mattsilber', '35'),
    (4, 'Mittelgrau', '32'),
    (5, 'Anthrazitgrau', '33'),
    (6, 'Graphitschwarz', '30'),
    (7, 'Beige', '31'),
    (8, 'Braun', '22'),
    (9, 'Rubinrot', '23'),
    (10, 'Enzianblau', '27'),
    (11, 'Stahlblau', '34'),
    (12, 'Grün', '28'),
    (13, 'Goldgelb', '25'),
    (14, 'Reinorange', '26')
),
Farbteile (Position, Artikelnummer) AS (VALUES
    (1, '11207'),
    (2, '11360'),
    (3, '11213'),
    (4, '11208'),
    (5, '11214'),
    (6, '11211'),
    (7, '11212'),
    (8, '11217'),
    (9, '14263')
)
INSERT INTO LagerListe (ID, Artikelnummer, Artikel, PreisOhneMwSt, PreisMitMwSt, Farbe, Anzahl)
SELECT 7 + (t.Position - 1) * 14 + f.Position, t.Artikelnummer || '.' || f.Code,
       p.Artikel, p.PreisOhneMwSt, p.PreisMitMwSt, f.Farbe, 0
FROM Farbteile t JOIN PreisListe p ON p.Artikelnummer = t.Artikelnummer
CROSS JOIN Farben f
ORDER BY 1;
