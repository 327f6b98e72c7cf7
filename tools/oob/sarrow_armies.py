"""The two armies of the Sarrow plain: the Army of Valdria (side 0) and the
Army of the Kelm Marches (side 1). Invented, like every name in them."""
import itertools

from content.oob import Names, ordinal

VALDRIA = ["Aichenfels", "Bernrode", "Cammerau", "Drossel", "Eberlin", "Feldhaim", "Gorrach",
           "Hessling", "Immerau", "Jossberg", "Kaltwin", "Lorbach", "Mossau", "Nettwig",
           "Orlitz", "Pfannau", "Querbach", "Reisling", "Sommerach", "Tannow", "Ulmerich",
           "Vettring", "Wallrode", "Zirnau"]
VALDRIA_PLACES = ["Valdria", "Ostmark", "Hollerau", "Brandwies", "Kessau", "Lindgrund",
                  "Tiefenau", "Morsberg"]
MARCHES = ["Dravinsky", "Olenkov", "Barsukov", "Chelmin", "Grodetsky", "Ivashin", "Korovin",
           "Lesnitsky", "Mirskov", "Novitzky", "Orlovin", "Pashkin", "Radomir", "Sablin",
           "Tverskoy", "Ulyanin", "Voronin", "Yarovoy", "Zharkov", "Belozar"]
MARCHES_PLACES = ["Kelm", "Ostrova", "Belgrod", "Dalnik", "Zarech", "Volsk", "Krasnev",
                  "Mirgorod Vale"]
ROMAN = ["I", "II", "III", "IV", "V", "VI"]


def valdria_army(w):
    """Side 0: four corps of three divisions, a cavalry corps and the reserve."""
    people = Names(VALDRIA)
    places = Names(VALDRIA_PLACES)
    regiment = itertools.count(1)
    battery = itertools.count(1)
    cavalry = itertools.count(1)

    def general(rank, rating, leadership):
        w.leader(rating, leadership, "%s %s" % (rank, people.next()))

    def brigade(quality):
        w.formation("Austrian", "B", "Brigade %s" % people.next())
        general("Generalmajor", 3 + quality % 2, 3)
        for _ in range(3):
            n = next(regiment)
            w.unit(640 + 20 * (n % 5), quality, "I", "M", "I./%d. Regiment %s" % (n, places.next()))
            w.unit(620 + 20 * (n % 3), quality, "I", "M", "II./%d. Regiment" % n)
        w.end()

    def division(number, corps):
        w.formation("Austrian", "D", "%s Division (%s Corps)" % (ordinal(number, "coast"), ROMAN[corps]))
        general("Feldmarschall-Leutnant", 4, 4)
        brigade(4)
        brigade(3 + number % 2)
        w.unit(8, 4, "A", "b", "Foot Battery Nr. %d" % next(battery))
        w.end()

    def corps(index):
        w.formation("Austrian", "C", "%s Corps" % ROMAN[index])
        general("Feldzeugmeister", 4 + index % 2, 5)
        for d in range(3):
            division(3 * index + d + 1, index)
        w.formation("Austrian", "B", "%s Corps Light Cavalry" % ROMAN[index])
        general("Oberst", 4, 4)
        for _ in range(2):
            w.unit(400, 4, "L", "C", "%s Chevaulegers %s" % (ordinal(next(cavalry), "coast"), places.next()))
            w.unit(380, 4, "L", "C", "%s Hussars" % ordinal(next(cavalry), "coast"))
        w.end()
        w.formation("Austrian", "B", "%s Corps Artillery" % ROMAN[index])
        general("Oberst", 3, 3)
        w.unit(8, 5, "A", "c", "Position Battery Nr. %d" % next(battery))
        w.unit(6, 4, "A", "h", "Howitzer Battery Nr. %d" % next(battery))
        w.unit(240, 4, "P", "M", "%s Pioneers" % ROMAN[index])
        w.end()
        w.supply(500, "%s Corps Train" % ROMAN[index])
        w.end()

    w.formation("Austrian", "A", "Army of Valdria")
    w.leader(6, 6, "Feldmarschall Leopold von Aichenfels")
    for index in range(4):
        corps(index)
    w.formation("Austrian", "C", "Cavalry Corps")
    general("General der Kavallerie", 5, 5)
    for d in range(1, 3):
        w.formation("Austrian", "D", "%s Cavalry Division" % ordinal(d, "coast"))
        general("Feldmarschall-Leutnant", 4, 4)
        for _ in range(2):
            w.formation("Austrian", "B", "Brigade %s" % people.next())
            general("Generalmajor", 4, 4)
            for _ in range(2):
                if d == 1:
                    w.unit(460, 5, "H", "E", "%s Cuirassiers" % ordinal(next(cavalry), "coast"))
                else:
                    w.unit(480, 4, "D", "C", "%s Dragoons" % ordinal(next(cavalry), "coast"))
            w.end()
        w.unit(6, 5, "C", "e", "Horse Battery Nr. %d" % next(battery))
        w.end()
    w.end()
    w.formation("Austrian", "B", "Army Reserve Artillery")
    general("Generalmajor", 4, 4)
    for _ in range(3):
        w.unit(8, 5, "A", "c", "Position Battery Nr. %d" % next(battery))
    w.unit(12, 5, "E", "c", "Siege Battery of Morsberg")
    w.unit(8, 4, "B", "a", "Light Battery Nr. %d" % next(battery))
    w.end()
    w.end()
    w.supply(500, "Army Train", "Austrian")


def marches_army(w):
    """Side 1: five corps of two divisions, the Guard, a cavalry corps and the reserve."""
    people = Names(MARCHES)
    places = Names(MARCHES_PLACES)
    regiment = itertools.count(1)
    battery = itertools.count(1)
    cavalry = itertools.count(1)

    def general(rank, rating, leadership):
        w.leader(rating, leadership, "%s %s" % (rank, people.next()))

    def brigade(quality, battalions, guard=False):
        w.formation("Russian", "B", "%s's Brigade" % people.next())
        general("Major-General", 3 + quality % 2, 4)
        for b in range(battalions):
            n = next(regiment)
            if guard:
                w.unit(620, 6, "G", "M", "%s Guard Grenadiers" % ordinal(n, "coast"))
            elif b == battalions - 1:
                w.unit(480, quality, "V", "N", "%s Jaegers (%s)" % (ordinal(n, "coast"), places.next()))
            else:
                w.unit(660 + 20 * (n % 4), quality, "I", "M", "%s Musketeers (%s)" % (ordinal(n, "coast"), places.next()))
        w.end()

    def corps(index):
        w.formation("Russian", "C", "%s Corps of the Marches" % ROMAN[index])
        general("Lieutenant-General", 4 + index % 2, 4)
        for d in range(2):
            w.formation("Russian", "D", "%s Division" % ordinal(2 * index + d + 1, "coast"))
            general("Major-General", 4, 4)
            brigade(4, 5)
            brigade(3 + d, 5)
            w.unit(8, 4, "A", "b", "%s Field Battery" % ordinal(next(battery), "coast"))
            w.end()
        w.formation("Russian", "B", "%s Corps Cavalry" % ROMAN[index])
        general("Colonel", 4, 4)
        w.unit(400, 4, "L", "C", "%s Hussars" % ordinal(next(cavalry), "coast"))
        w.unit(420, 4, "L", "L", "%s Uhlans" % ordinal(next(cavalry), "coast"))
        w.unit(360, 3, "K", "K", "%s Riders of the Steppe" % places.next())
        w.unit(380, 4, "D", "C", "%s Dragoons" % ordinal(next(cavalry), "coast"))
        w.end()
        w.formation("Russian", "B", "%s Corps Artillery" % ROMAN[index])
        general("Colonel", 3, 3)
        w.unit(8, 5, "A", "c", "%s Position Battery" % ordinal(next(battery), "coast"))
        w.unit(6, 4, "A", "h", "%s Howitzer Battery" % ordinal(next(battery), "coast"))
        w.end()
        w.supply(500, "%s Corps Train" % ROMAN[index])
        w.end()

    w.formation("Russian", "A", "Army of the Kelm Marches")
    w.leader(6, 5, "General Count Arkady Dravinsky")
    for index in range(5):
        corps(index)
    w.formation("Russian", "C", "Guard Corps")
    general("Lieutenant-General", 5, 6)
    for d in range(1, 3):
        w.formation("Russian", "D", "%s Guard Division" % ordinal(d, "coast"))
        general("Major-General", 5, 5)
        brigade(6, 4, guard=True)
        brigade(6, 4, guard=True)
        w.unit(8, 6, "A", "c", "%s Guard Battery" % ordinal(d, "coast"))
        w.end()
    w.end()
    w.formation("Russian", "C", "Cavalry Corps of the Marches")
    general("Lieutenant-General", 5, 5)
    for d in range(1, 4):
        w.formation("Russian", "D", "%s Cavalry Division" % ordinal(d, "coast"))
        general("Major-General", 4, 4)
        for _ in range(2):
            w.formation("Russian", "B", "%s's Cavalry Brigade" % people.next())
            general("Major-General", 4, 4)
            for _ in range(3):
                if d == 1:
                    w.unit(440, 5, "H", "E", "%s Cuirassiers" % ordinal(next(cavalry), "coast"))
                else:
                    w.unit(400, 4, "L", "C", "%s Hussars" % ordinal(next(cavalry), "coast"))
            w.end()
        w.unit(6, 5, "C", "d", "%s Horse Battery" % ordinal(next(battery), "coast"))
        w.end()
    w.end()
    w.formation("Russian", "B", "Reserve Artillery of the Marches")
    general("Major-General", 4, 4)
    for _ in range(4):
        w.unit(8, 5, "A", "c", "%s Position Battery" % ordinal(next(battery), "coast"))
    w.unit(260, 4, "P", "M", "Pioneer Battalion")
    w.end()
    w.end()
    w.supply(500, "Army Train", "Russian")
