#!/usr/bin/env python3
"""Writes our orders of battle: the Vesne armies of the first map
(data/OOBs/Vesne.oob), and with `sarrow` the two larger armies of the Sarrow
plain (data/OOBs/Sarrow.oob), each side between 250 and 280 pieces.

Everything here is invented: the armies, their formations and every name.
Side 0 is one nation (the first in the file); side 1 has the others. Run from
the repository root:
    python3 tools/oob/make_oob.py > data/OOBs/Vesne.oob
    python3 tools/oob/make_oob.py sarrow > data/OOBs/Sarrow.oob
"""
import itertools
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from content.oob import Names, Writer, ordinal  # noqa: E402

# Invented family names, one pool per army.
WEST = ["Aurand", "Vesquier", "Morlaine", "Castrel", "Dorvaux", "Peyrac", "Sauvenne",
        "Lorimont", "Tessard", "Belcour", "Ravelin", "Orvane", "Quillenet", "Marsaud",
        "Fenoux", "Garrevel", "Hautrive", "Jolicand", "Lescarre", "Montevrac", "Navailhe",
        "Ombrel", "Pradonne", "Roquevieille", "Saintorge", "Varadeau", "Brissonet",
        "Caudevin", "Delvorme", "Escarvin"]
COAST = ["Ashcombe", "Blackmere", "Carrow", "Dunmere", "Elsworth", "Fenwold", "Garside",
         "Halloran", "Inglesby", "Kestrell", "Lanyon", "Marwood", "Norcastle", "Oakhurst",
         "Penhale", "Quarrie", "Redfell", "Stanway", "Thornby", "Upcott", "Varley",
         "Westerby", "Yelland", "Brackley"]
NORTH = ["Adelhorst", "Brenneke", "Dornfeld", "Eckart", "Falkenau", "Grubenow", "Harzel",
         "Ilsenburg", "Kronecker", "Lindhagen", "Mertzow", "Nordeck", "Osterwald",
         "Plessow", "Quandt", "Rittberg", "Steinau", "Tessendorf", "Uhlenbruch", "Wendisch"]
# Invented places that name regiments.
WEST_PLACES = ["Vesne", "Orlac", "Montvaire", "Sablonne", "Cressac-le-Val", "Haute-Vesne d'Or",
               "Lisarde", "Bercelle-Sauve", "Trelune", "Argevent"]
COAST_PLACES = ["Kestrel", "Harrowmere", "Dunsmoor", "Caldmere", "Wrexford", "Tamsey",
                "Ashleigh", "Coldhollow", "Marlstone", "Penwarra Vale", "Stoke Aldry",
                "Fellside"]
NORTH_PLACES = ["Grauwald", "Oderhain", "Steinmark", "Kalbsee", "Lindhain", "Birkensee",
                "Wolfsried", "Hohenfurt", "Eisgrund", "Mastfeld"]


def west_army(w):
    """Side 0: the Armee de la Vesne."""
    people = Names(WEST)
    places = Names(WEST_PLACES)
    regiment = itertools.count(3)
    light = itertools.count(2)
    battery = itertools.count(1)
    cavalry = itertools.count(1)

    def general(rank, rating, leadership):
        w.leader(rating, leadership, "%s %s" % (rank, people.next()))

    def line_brigade(number, battalions, quality):
        w.formation("French", "B", "Brigade %s" % people.next())
        general("General de Brigade", 3 + number % 2, 3)
        reg = next(regiment)
        for b in range(1, battalions + 1):
            code = "I" if b < battalions else "V"
            weapon = "M" if code == "I" else "N"
            w.unit(520 + 30 * ((reg + b) % 5), quality, code, weapon,
                   "%s Btn, %s Ligne (%s)" % (ordinal(b, "west"), ordinal(reg, "west"),
                                              places.next()))
        w.end()

    def infantry_division(number):
        w.formation("French", "D", "%s Division" % ordinal(number, "west"))
        general("General de Division", 4, 4)
        line_brigade(1, 4, 4)
        line_brigade(2, 3, 3 + number % 2)
        w.unit(8, 4, "A", "b", "%s Foot Battery" % ordinal(next(battery), "west"))
        w.end()

    def light_cavalry_brigade():
        w.formation("French", "B", "Light Cavalry Brigade %s" % people.next())
        general("General de Brigade", 4, 4)
        n = next(cavalry)
        w.unit(380, 4, "L", "C", "%s Chasseurs a Cheval" % ordinal(n, "west"))
        w.unit(340, 4, "L", "C", "%s Hussards" % ordinal(n + 1, "west"))
        w.unit(420, 4, "L", "L", "%s Lanciers de la %s" % (ordinal(next(cavalry), "west"),
                                                          places.next()))
        w.end()

    def corps(number):
        w.formation("French", "C", "%s Corps" % ["I", "II", "III"][number - 1])
        general("General de Corps", 4 + number % 2, 5)
        infantry_division(2 * number - 1)
        infantry_division(2 * number)
        light_cavalry_brigade()
        w.formation("French", "B", "%s Corps Artillery" % ["I", "II", "III"][number - 1])
        general("Colonel", 3, 3)
        w.unit(8, 5, "A", "c", "%s Heavy Battery" % ordinal(next(battery), "west"))
        w.unit(6, 4, "A", "h", "%s Howitzer Battery" % ordinal(next(battery), "west"))
        w.unit(240, 4, "P", "M", "%s Sapeurs" % ordinal(number, "west"))
        w.end()
        w.supply(500, "%s Corps Train" % ["I", "II", "III"][number - 1])
        w.end()

    w.formation("French", "A", "Armee de la Vesne")
    w.leader(6, 6, "Marechal Aurelien Castrevaux")
    w.formation("French", "W", "Right Wing")
    general("General en Chef", 5, 5)
    corps(1)
    corps(2)
    w.end()
    corps(3)
    # The guard.
    w.formation("French", "D", "Garde de la Vesne")
    general("General de la Garde", 5, 6)
    w.formation("French", "B", "Grenadiers de la Garde")
    general("General de Brigade", 5, 5)
    w.unit(560, 6, "G", "M", "1er Grenadiers a Pied")
    w.unit(540, 6, "G", "M", "2e Grenadiers a Pied")
    w.unit(600, -6, "F", "M", "Vieux Grenadiers de Montvaire")
    w.end()
    w.formation("French", "B", "Chasseurs de la Garde")
    general("General de Brigade", 5, 5)
    w.unit(580, 6, "G", "N", "1er Chasseurs a Pied")
    w.unit(520, 5, "U", "N", "Voltigeurs de la Garde")
    w.unit(6, 6, "C", "d", "Garde Horse Battery")
    w.end()
    w.end()
    # The cavalry reserve.
    w.formation("French", "C", "Cavalry Reserve")
    general("General de Cavalerie", 5, 5)
    for d in range(1, 3):
        w.formation("French", "D", "%s Heavy Cavalry Division" % ordinal(d, "west"))
        general("General de Division", 4, 4)
        for b in range(2):
            w.formation("French", "B", "Brigade %s" % people.next())
            general("General de Brigade", 4, 4)
            if d == 1:
                w.unit(460, 5, "H", "E", "%s Cuirassiers" % ordinal(next(cavalry), "west"))
                w.unit(440, 5, "H", "E", "%s Cuirassiers" % ordinal(next(cavalry), "west"))
            else:
                w.unit(480, 4, "D", "C", "%s Dragons" % ordinal(next(cavalry), "west"))
                w.unit(470, 4, "D", "C", "%s Dragons" % ordinal(next(cavalry), "west"))
            w.end()
        w.unit(6, 5, "C", "e", "%s Horse Battery" % ordinal(next(battery), "west"))
        w.end()
    w.end()
    # The army's own troops.
    w.formation("French", "B", "Grand Park")
    general("General d'Artillerie", 4, 4)
    w.unit(12, 5, "E", "c", "Siege Battery of Trelune")
    w.unit(8, 4, "B", "a", "%s Light Battery" % ordinal(next(battery), "west"))
    w.unit(8, 4, "B", "a", "%s Light Battery" % ordinal(next(battery), "west"))
    w.ship(10, 3, "n", "Gunboat Flotilla of the Vesne")
    w.end()
    w.end()
    w.supply(500, "Army Train", "French")


def coast_army(w):
    """Side 1, first nation: the Kestrel Coast Army."""
    people = Names(COAST)
    places = Names(COAST_PLACES)
    foot = itertools.count(4)
    battery = itertools.count(1)

    def officer(rank, rating, leadership):
        w.leader(rating, leadership, "%s %s" % (rank, people.next()))

    def brigade(quality, light_company):
        w.formation("British", "B", "%s's Brigade" % people.next())
        officer("Major-General", 4, 4)
        for _ in range(3):
            n = next(foot)
            w.unit(560 + 20 * (n % 4), quality, "T", "M",
                   "%s Foot (%s)" % (ordinal(n, "coast"), places.next()))
        if light_company:
            n = next(foot)
            w.unit(440, quality + 1, "U", "N", "%s Light Infantry" % ordinal(n, "coast"))
            w.unit(320, 5, "S", "R", "%s Rifles, %s Battalion" % (places.next(),
                                                                 ordinal(n % 3 + 1, "coast")))
        w.end()

    def division(number):
        w.formation("British", "D", "%s Division" % ordinal(number, "coast"))
        officer("Lieutenant-General", 4 + number % 2, 4)
        brigade(4, True)
        brigade(4, number % 2 == 0)
        if number == 3:
            w.formation("British", "B", "%s Militia Brigade" % places.next())
            officer("Colonel", 2, 3)
            w.unit(680, 2, "M", "O", "%s Militia" % places.next())
            w.unit(650, 2, "M", "O", "%s Militia" % places.next())
            w.unit(600, 3, "R", "O", "%s Volunteers" % places.next())
            w.end()
        w.unit(6, 4, "A", "a", "%s Foot Battery" % people.next())
        w.end()

    w.formation("British", "A", "Kestrel Coast Army")
    w.leader(6, 5, "General Sir Edmund Harrowgate")
    w.formation("British", "C", "Coast Corps")
    officer("Lieutenant-General", 5, 5)
    division(1)
    division(2)
    division(3)
    w.end()
    w.formation("British", "D", "Guards Division")
    officer("Major-General", 5, 5)
    w.formation("British", "B", "Household Foot")
    officer("Major-General", 5, 5)
    w.unit(600, 6, "F", "M", "1st Foot Guards, 2nd Battalion")
    w.unit(580, 6, "F", "M", "1st Foot Guards, 3rd Battalion")
    w.unit(560, 6, "F", "M", "Kestrel Guards")
    w.end()
    w.unit(6, 5, "A", "b", "Guards Battery")
    w.end()
    w.formation("British", "D", "Cavalry Division")
    officer("Lieutenant-General", 5, 4)
    w.formation("British", "B", "Household Cavalry Brigade")
    officer("Major-General", 4, 4)
    w.unit(420, 5, "H", "E", "1st Life Horse")
    w.unit(400, 5, "H", "E", "2nd Life Horse")
    w.unit(440, 4, "D", "C", "Kestrel Dragoon Guards")
    w.end()
    for name in ("Light Brigade", "Hussar Brigade"):
        w.formation("British", "B", "%s %s" % (people.next(), name))
        officer("Major-General", 4, 4)
        w.unit(380, 4, "L", "C", "%s Light Dragoons" % places.next())
        w.unit(360, 4, "L", "C", "%s Hussars" % places.next())
        w.unit(340, 4, "L", "C", "%s Light Dragoons" % places.next())
        w.end()
    w.unit(6, 5, "C", "d", "%s Troop, Horse Artillery" % people.next())
    w.unit(6, 5, "C", "d", "%s Troop, Horse Artillery" % people.next())
    w.end()
    w.formation("British", "B", "Reserve Artillery")
    officer("Colonel", 3, 4)
    w.unit(6, 4, "A", "c", "%s Heavy Battery" % places.next())
    w.unit(6, 4, "A", "h", "%s Howitzer Battery" % places.next())
    w.unit(6, 4, "B", "a", "%s Light Battery" % places.next())
    w.unit(260, 4, "P", "M", "Sappers and Miners")
    w.end()
    w.end()
    w.ship(14, 4, "n", "HMS Tamsey, gun brig", "British")
    w.supply(500, "Commissariat Train", "British")


def north_army(w):
    """Side 1, second nation: the Grauwald Corps."""
    people = Names(NORTH)
    places = Names(NORTH_PLACES)
    number = itertools.count(1)

    def officer(rank, rating, leadership):
        w.leader(rating, leadership, "%s von %s" % (rank, people.next()))

    # Brigades with their own cavalry and battery, as the Grauwald army fights.
    def combined_brigade(index):
        w.formation("Prussian", "B", "%s Brigade" % ordinal(index, "coast"))
        officer("Generalmajor", 3 + index % 2, 3)
        regiment = next(number)
        w.unit(700, 4, "I", "M", "I./%s. Infanterie-Regiment %s" % (regiment, places.next()))
        w.unit(680, 4, "I", "M", "II./%s. Infanterie-Regiment" % regiment)
        w.unit(620, 4, "V", "N", "Fusiliers/%s. Infanterie-Regiment" % regiment)
        w.unit(760, 2, "M", "O", "I./%s. Landwehr %s" % (regiment, places.next()))
        w.unit(740, 2, "R", "O", "II./%s. Landwehr (raw)" % regiment)
        if index % 2 == 1:
            w.unit(300, 5, "S", "S", "%s Jaeger Company" % places.next())
        w.unit(320, 3, "L", "C", "%s Hussars, squadrons" % places.next())
        w.unit(8, 4, "A", "b", "Foot Battery Nr. %d" % (10 + index))
        w.end()

    w.formation("Prussian", "A", "Grauwald Corps")
    w.leader(5, 5, "General der Infanterie Konrad von Adelstein")
    w.formation("Prussian", "D", "Advance Division")
    officer("Generalleutnant", 5, 4)
    combined_brigade(1)
    combined_brigade(2)
    w.end()
    w.formation("Prussian", "D", "Main Division")
    officer("Generalleutnant", 4, 4)
    combined_brigade(3)
    combined_brigade(4)
    w.end()
    w.formation("Prussian", "D", "Reserve Cavalry")
    officer("Generalleutnant", 5, 5)
    w.formation("Prussian", "B", "Uhlan Brigade")
    officer("Oberst", 4, 4)
    w.unit(460, 4, "L", "L", "%s Uhlans" % places.next())
    w.unit(440, 4, "L", "L", "%s Uhlans" % places.next())
    w.unit(360, 3, "K", "K", "Steppe Riders of %s" % places.next())
    w.end()
    w.formation("Prussian", "B", "Dragoon Brigade")
    officer("Oberst", 4, 4)
    w.unit(500, 4, "D", "C", "%s Dragoons" % places.next())
    w.unit(480, 4, "H", "E", "%s Cuirassiers" % places.next())
    w.unit(360, 2, "K", "K", "%s Landwehr Cavalry" % places.next())
    w.end()
    w.unit(6, 4, "C", "d", "Horse Battery Nr. 7")
    w.end()
    w.formation("Prussian", "B", "Reserve Artillery")
    officer("Oberst", 3, 3)
    w.unit(8, 4, "A", "c", "12-pounder Battery Nr. 3")
    w.unit(8, 4, "A", "c", "12-pounder Battery Nr. 5")
    w.unit(6, 3, "A", "h", "Howitzer Battery Nr. 2")
    w.unit(200, 3, "P", "M", "Pioneer Company")
    w.end()
    w.end()
    w.supply(500, "Corps Train", "Prussian")


def main():
    w = Writer(sys.stdout)
    w.out.write("2\n")
    if sys.argv[1:] == ["sarrow"]:
        from sarrow_armies import marches_army, valdria_army
        valdria_army(w)
        marches_army(w)
    else:
        west_army(w)
        coast_army(w)
        north_army(w)
    sys.stderr.write("%d records\n" % w.units)


if __name__ == "__main__":
    main()
