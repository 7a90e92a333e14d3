-- Template of the price and stock database "LagerlisteInstall.sqlite".
CREATE TABLE Preisliste (ID INTEGER PRIMARY KEY AUTOINCREMENT, Artikelnummer TEXT, Artikel TEXT);
