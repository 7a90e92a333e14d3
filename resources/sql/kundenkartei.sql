-- Template of the customer database "KundenkarteiInstall.sqlite".
--
-- The program copies this file to "Kundenkartei.sqlite" at the first start;
-- all tables come empty. ID columns are assigned by the database on insert,
-- and AUTOINCREMENT keeps the ID of a deleted customer, article or document
-- from ever being given out again (other rows and file names refer to them).
--
-- Columns that hold numbers (counts, amounts, order, furniture, receipt and
-- invoice numbers) have numeric affinity: the program writes plain numbers,
-- the list windows write the text typed into a cell, and both compare equal
-- with a plain number and add up in sum(). A typed text that is no number is
-- kept as typed. Dates are text "dd.MM.yyyy".

CREATE TABLE Kundenkartei (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    Kundenname TEXT,
    Adresse TEXT,
    Postleitzahl TEXT,
    Ort TEXT,
    Telefon TEXT,
    Email TEXT
);

-- One row per article recorded for a customer; the rows of one order share
-- Auftragsnr. "à" is the unit price.
CREATE TABLE Artikel (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    KundenkarteiID INTEGER,
    Auftragsnr INTEGER,
    Bezeichnung TEXT,
    Anzahl NUMERIC,
    à NUMERIC,
    Preis NUMERIC,
    Datum TEXT,
    Moebelnr INTEGER,
    Quittungsnr INTEGER,
    Rechnungsnr INTEGER,
    Bestelldatum TEXT,
    Lieferdatum TEXT,
    Status TEXT,
    Info TEXT
);

CREATE INDEX ArtikelKundenkarteiID ON Artikel (KundenkarteiID);
CREATE INDEX ArtikelAuftragsnr ON Artikel (Auftragsnr);

-- One row per recorded receipt.
CREATE TABLE Quittungen (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    Datum TEXT,
    Kundenname TEXT,
    Quittungsnr INTEGER,
    ArtikelID INTEGER
);

-- One row per recorded invoice; Status is "offen" or "bezahlt".
CREATE TABLE Rechnungen (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    Datum TEXT,
    Kundenname TEXT,
    Rechnungsnr INTEGER,
    ArtikelID INTEGER,
    Status TEXT
);

-- The articles, the order list and the edit dialogs find a document by its
-- number.
CREATE INDEX QuittungenQuittungsnr ON Quittungen (Quittungsnr);
CREATE INDEX RechnungenRechnungsnr ON Rechnungen (Rechnungsnr);
CREATE INDEX ArtikelQuittungsnr ON Artikel (Quittungsnr);
CREATE INDEX ArtikelRechnungsnr ON Artikel (Rechnungsnr);

-- The installed fonts, one row per font; rebuilt at start-up whenever the
-- number of rows differs from the number of installed fonts.
CREATE TABLE Fonts (
    id INTEGER PRIMARY KEY,
    pos TEXT,
    name TEXT
);
