-- Template of the customer database "KundenkarteiInstall.sqlite".
CREATE TABLE Fonts ('id' INTEGER, 'pos' TEXT, 'name' TEXT, PRIMARY KEY ('id'));
