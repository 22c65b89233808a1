"""Places for the FP centres: every province code of provinces.tsv with its real towns.

PROVINCES: code -> (telephone prefix, population in thousands (2015, rounded), towns).
The first town is the capital (it gets the most centres, but in 45, whose capital is 4A); towns are at
most 17 characters (short forms where the real name is longer). Catalan towns carry ':k' (k = comarca
number 1-41 of comarcas.tsv); a comarca's towns all lie in one province code, whose letter (5 for 45
and 4A) starts the comarca's code. The entries of comarca 37 are given in BARCELONES_TOWNS and
BARCELONA_DISTRICTS.
"""

PROVINCES = {
    "37": ("950", 702, ["Almería", "Roquetas de Mar", "El Ejido", "Vícar", "Níjar", "Huércal-Overa", "Adra", "Vera"]),
    "38": ("956", 1240, ["Cádiz", "Jerez Frontera", "Algeciras", "San Fernando", "El Puerto Sta. M.", "Chiclana", "Sanlúcar Barram.", "La Línea", "Puerto Real", "Arcos Frontera", "Ubrique", "Rota"]),
    "39": ("957", 795, ["Córdoba", "Lucena", "Puente Genil", "Montilla", "Priego de Córdoba", "Cabra", "Palma del Río", "Pozoblanco", "Baena"]),
    "3A": ("958", 917, ["Granada", "Motril", "Almuñécar", "Armilla", "Baza", "Loja", "Guadix", "Maracena", "Santa Fe"]),
    "3B": ("959", 520, ["Huelva", "Lepe", "Almonte", "Moguer", "Ayamonte", "Isla Cristina", "Valverde Camino", "Aracena"]),
    "3C": ("953", 654, ["Jaén", "Linares", "Úbeda", "Andújar", "Martos", "Alcalá la Real", "Baeza", "La Carolina", "Villacarrillo"]),
    "3G": ("952", 1621, ["Málaga", "Marbella", "Vélez-Málaga", "Fuengirola", "Mijas", "Torremolinos", "Benalmádena", "Estepona", "Antequera", "Ronda", "Alhaurín Torre", "Coín"]),
    "3D": ("954", 1941, ["Sevilla", "Dos Hermanas", "Alcalá Guadaíra", "Utrera", "Mairena Aljarafe", "Écija", "Carmona", "Lebrija", "Morón Frontera", "Osuna", "Lora del Río", "Estepa", "Coria del Río"]),
    "3E": ("976", 957, ["Zaragoza", "Calatayud", "Ejea Caballeros", "Utebo", "Tarazona", "Caspe", "La Almunia", "Alagón"]),
    "3F": ("974", 222, ["Huesca", "Monzón", "Barbastro", "Fraga", "Jaca", "Sabiñánigo", "Binéfar"]),
    "16": ("978", 138, ["Teruel", "Alcañiz", "Andorra", "Calamocha", "Utrillas", "Monreal del Campo"]),
    "1I": ("985", 1051, ["Oviedo", "Gijón", "Avilés", "Mieres", "Langreo", "Siero", "Castrillón", "Cangas Narcea", "Llanes", "Luarca", "Villaviciosa", "Pola de Laviana"]),
    "1J": ("971", 860, ["Palma", "Calvià", "Manacor", "Llucmajor", "Marratxí", "Inca", "Alcúdia", "Felanitx", "Sóller"]),
    "1K": ("971", 92, ["Maó", "Ciutadella", "Alaior", "Es Castell"]),
    "11": ("971", 150, ["Eivissa", "Sant Antoni", "Santa Eulària", "Sant Josep", "Formentera"]),
    "2E": ("928", 1098, ["Las Palmas G.C.", "Telde", "Santa Lucía", "Arrecife", "Pto. del Rosario", "San Bartolomé T.", "Arucas", "Agüimes", "Gáldar", "Ingenio"]),
    "36": ("922", 1002, ["S/C de Tenerife", "La Laguna", "Arona", "Adeje", "La Orotava", "Puerto de la Cruz", "Los Realejos", "Granadilla", "Icod de los Vinos", "Santa Cruz Palma", "Los Llanos", "S. Sebastián Gom.", "Valverde"]),
    "3J": ("942", 585, ["Santander", "Torrelavega", "Castro Urdiales", "Camargo", "Piélagos", "Laredo", "Reinosa", "Santoña", "Corrales Buelna"]),
    "14": ("967", 394, ["Albacete", "Hellín", "Villarrobledo", "Almansa", "La Roda", "Caudete"]),
    "21": ("926", 507, ["Ciudad Real", "Puertollano", "Tomelloso", "Valdepeñas", "Alcázar S. Juan", "Manzanares", "Daimiel", "La Solana"]),
    "24": ("969", 205, ["Cuenca", "Tarancón", "San Clemente", "Motilla Palancar", "Quintanar del Rey"]),
    "2D": ("949", 253, ["Guadalajara", "Azuqueca Henares", "Sigüenza", "Molina de Aragón", "Cabanillas Campo"]),
    "26": ("925", 697, ["Toledo", "Talavera Reina", "Illescas", "Seseña", "Torrijos", "Consuegra", "Quintanar Orden", "Madridejos", "Sonseca"]),
    "27": ("920", 164, ["Ávila", "Arévalo", "Arenas S. Pedro", "Las Navas Marqués", "El Barco de Ávila"]),
    "12": ("947", 364, ["Burgos", "Miranda de Ebro", "Aranda de Duero", "Briviesca", "Medina de Pomar", "Lerma"]),
    "13": ("987", 350, ["León", "S.Andrés Rabanedo", "La Bañeza", "Astorga", "Valencia Don Juan", "Cistierna"]),
    "17": ("987", 130, ["Ponferrada", "Bembibre", "Villafranca Bier.", "Toreno", "Cacabelos"]),
    "1A": ("979", 166, ["Palencia", "Aguilar de Campoo", "Guardo", "Venta de Baños", "Herrera Pisuerga"]),
    "1D": ("923", 340, ["Salamanca", "Béjar", "Ciudad Rodrigo", "Sta. Marta Tormes", "Peñaranda Brac.", "Guijuelo"]),
    "1E": ("921", 157, ["Segovia", "Cuéllar", "El Espinar", "San Ildefonso", "Cantalejo"]),
    "1F": ("975", 92, ["Soria", "Almazán", "El Burgo de Osma", "S. Leonardo Yagüe", "Ólvega"]),
    "1G": ("983", 525, ["Valladolid", "Medina del Campo", "Laguna de Duero", "Tordesillas", "Íscar", "Peñafiel", "Tudela de Duero"]),
    "1H": ("980", 183, ["Zamora", "Benavente", "Toro", "Puebla Sanabria", "Villalpando"]),
    # Catalonia, all on lu4. 4A is the city of Barcelona (the program reads its A lines as 5 lines, so
    # they are Barcelona lines too); 45 the rest of the province of Barcelona, Catalunya Central included.
    "45": ("930", 3515, ["L'Hospitalet:37", "Badalona:37", "Sta. Coloma Gram.:37", "Sant Adrià Besòs:37",
                         "Terrassa:40", "Sabadell:40", "Rubí:40", "Sant Cugat:40", "Cerdanyola:40", "Ripollet:40", "Barberà Vallès:40",
                         "Granollers:41", "Mollet del Vallès:41", "La Llagosta:41", "Cardedeu:41", "Sant Celoni:41", "Parets Vallès:41",
                         "Mataró:20", "Premià de Mar:20", "Arenys de Mar:20", "Malgrat de Mar:20", "Calella:20", "El Masnou:20", "Pineda de Mar:20",
                         "Cornellà:11", "Sant Boi:11", "El Prat:11", "Castelldefels:11", "Martorell:11", "Sant Feliu Llob.:11", "Esplugues:11", "Gavà:11", "Molins de Rei:11", "Viladecans:11",
                         "Vilanova i Geltrú:16", "Sitges:16", "St. Pere de Ribes:16",
                         "Vilafranca Pened.:3", "Sant Sadurní:3",
                         "Manresa:7", "Vic:23", "Igualada:6", "Berga:13", "Manlleu:23", "St. Fruitós Bages:7", "Piera:6", "Torelló:23"]),
    "4A": ("932", 1605, ["Barcelona:37"]),   # by district, see BARCELONA_DISTRICTS
    "46": ("972", 755, ["Girona:19", "Salt:19", "Figueres:2", "Roses:2", "La Bisbal:10", "Palafrugell:10", "St. Feliu Guíxols:10", "Palamós:10",
                        "Olot:18", "Blanes:33", "Lloret de Mar:33", "Santa Coloma Far.:33", "Ripoll:30", "Banyoles:27", "Puigcerdà:14"]),
    "47": ("973", 440, ["Lleida:32", "Balaguer:22", "Tàrrega:38", "Mollerussa:26", "Cervera:31", "La Seu d'Urgell:4", "Tremp:24", "Sort:25", "Vielha:39", "Les Borges Blanq.:17", "El Pont de Suert:5", "Alcarràs:32", "Solsona:34"]),
    "48": ("977", 630, ["Tarragona:35", "Reus:8", "Valls:1", "El Vendrell:12", "Cambrils:8", "Salou:35", "Montblanc:15", "Falset:28", "Vila-seca:35", "Calafell:12"]),
    "49": ("977", 180, ["Tortosa:9", "Amposta:21", "Móra d'Ebre:29", "Gandesa:36", "St. Carles Ràpita:21", "Deltebre:9", "Ulldecona:21"]),
    "2K": ("924", 690, ["Badajoz", "Mérida", "Don Benito", "Almendralejo", "Villanueva Serena", "Zafra", "Montijo", "Villafranca Barr.", "Olivenza", "Jerez Caballeros"]),
    "2L": ("927", 407, ["Cáceres", "Plasencia", "Navalmoral Mata", "Coria", "Trujillo", "Miajadas", "Moraleja"]),
    "15": ("981", 1128, ["A Coruña", "Santiago", "Ferrol", "Narón", "Oleiros", "Carballo", "Arteixo", "Ribeira", "Betanzos", "Culleredo", "Noia", "Ames"]),
    "18": ("982", 339, ["Lugo", "Monforte de Lemos", "Viveiro", "Vilalba", "Sarria", "Burela", "Foz"]),
    "19": ("988", 318, ["Ourense", "Verín", "O Barco", "O Carballiño", "Xinzo de Limia", "Ribadavia"]),
    "1B": ("986", 945, ["Vigo", "Pontevedra", "Vilagarcía Arousa", "Redondela", "Cangas", "Marín", "Lalín", "O Porriño", "Ponteareas", "Tui", "A Estrada", "Sanxenxo"]),
    "2J": ("941", 317, ["Logroño", "Calahorra", "Arnedo", "Haro", "Alfaro", "Nájera", "Sto. Domingo Cal."]),
    "28": ("910", 6436, []),   # towns by zone, see MADRID_ZONES
    "2H": ("968", 1467, ["Murcia", "Cartagena", "Lorca", "Molina de Segura", "Alcantarilla", "Mazarrón", "Cieza", "Yecla", "Águilas", "Torre-Pacheco", "Caravaca", "Jumilla", "San Javier", "Totana"]),
    "29": ("948", 640, ["Pamplona", "Tudela", "Barañáin", "Burlada", "Estella", "Tafalla", "Villava", "Zizur Mayor", "Sangüesa", "Alsasua", "Elizondo"]),
    "2A": ("965", 1855, ["Alicante", "Elche", "Torrevieja", "Orihuela", "Benidorm", "Alcoy", "San Vicente Rasp.", "Elda", "Denia", "Villena", "Petrer", "Santa Pola", "Jávea", "Crevillent", "Ibi", "Novelda"]),
    "2B": ("964", 580, ["Castellón", "Vila-real", "Burriana", "Vinaròs", "Onda", "Benicarló", "La Vall d'Uixó", "Segorbe", "Almassora", "Morella"]),
    "2C": ("960", 2548, ["Valencia", "Torrent", "Gandia", "Paterna", "Sagunto", "Mislata", "Burjassot", "Alzira", "Ontinyent", "Xàtiva", "Sueca", "Manises", "Requena", "Catarroja", "Llíria", "Aldaia", "Quart de Poblet", "Cullera"]),
    "33": ("945", 323, ["Vitoria-Gasteiz", "Llodio", "Amurrio", "Salvatierra", "Oyón"]),
    "2I": ("943", 711, ["Donostia", "Irun", "Errenteria", "Eibar", "Zarautz", "Arrasate", "Tolosa", "Hernani", "Beasain", "Azpeitia", "Bergara", "Lasarte-Oria", "Zumaia"]),
    "42": ("944", 1148, ["Bilbao", "Barakaldo", "Getxo", "Portugalete", "Santurtzi", "Basauri", "Leioa", "Sestao", "Durango", "Galdakao", "Erandio", "Gernika", "Bermeo", "Balmaseda", "Mungia"]),
    "43": ("956", 85, ["Ceuta"]),
    "41": ("952", 85, ["Melilla"]),
}

# Districts of the capital for the provinces whose town list shows 35 characters (town and the start
# of the centre): the centre text starts with the district.
DISTRICTS = {
    "3G": ["Centro", "Cruz Humilladero", "Ctra. de Cádiz", "Ciudad Jardín", "Palmilla", "Teatinos", "Churriana", "El Palo", "Miraflores"],
    "3E": ["Centro", "Delicias", "Actur", "Las Fuentes", "San José", "Torrero", "Oliver", "Casablanca", "La Almozara", "El Rabal"],
    "1J": ["Centre", "Llevant", "Ponent", "Nord", "Son Gotleu", "Es Pil·larí", "Son Ferriol", "Platja de Palma"],
    "2H": ["Centro", "El Palmar", "Espinardo", "Vistabella", "La Flota", "El Carmen", "Puente Tocinos", "Santiago el Mayor"],
    "41": ["Centro", "Real", "Concepción Arenal", "Cabrerizas", "Batería Jota", "Polígono"],
    "45": ["Hospitalet Centre", "Bellvitge", "La Florida", "Collblanc"],   # for L'Hospitalet
}

# Districts of Barcelona city (comarca 37): shown in the district list after four other towns of the
# Barcelonès and a heading line (list position 4, which the program ignores).
BARCELONES_TOWNS = [("L'Hospitalet", "L'Hospitalet de Llobregat"), ("Badalona", "Badalona"),
                    ("Sta. Coloma Gram.", "Santa Coloma de Gramenet"), ("Sant Adrià Besòs", "Sant Adrià de Besòs")]
BARCELONES_HEADING = "Barcelona, distritos:"
BARCELONA_DISTRICTS = ["Ciutat Vella", "Eixample", "Sants-Montjuïc", "Les Corts", "Sarrià-Sant Gervasi",
                       "Gràcia", "Horta-Guinardó", "Nou Barris", "Sant Andreu", "Sant Martí"]

# The 28 zones of the Madrid map (numbering of content/maps/zone_names.tsv) with their towns; the
# five zones of the city list Madrid districts (the centre text starts with the district).
MADRID_ZONES = [
    (1, "Madrid-Centro", [("Madrid", d) for d in ["Centro", "Chamberí", "Salamanca", "Retiro", "Arganzuela"]], "Centro, Chamberí, Retiro"),
    (2, "Madrid-Norte", [("Madrid", d) for d in ["Tetuán", "Chamartín", "Fuencarral", "Hortaleza"]], "Tetuán, Fuencarral"),
    (3, "Madrid-Este", [("Madrid", d) for d in ["Ciudad Lineal", "San Blas", "Moratalaz", "Vicálvaro", "Barajas"]], "Ciudad Lineal, San Blas"),
    (4, "Madrid-Sur", [("Madrid", d) for d in ["Usera", "Villaverde", "Puente de Vallecas", "Villa de Vallecas", "Carabanchel"]], "Vallecas, Villaverde"),
    (5, "Madrid-Oeste", [("Madrid", d) for d in ["Moncloa", "Latina", "Aravaca"]], "Moncloa, Latina"),
    (6, "Alcalá de Henares", [("Alcalá de Henares", None), ("Meco", None)], "Meco"),
    (7, "Alcobendas", [("Alcobendas", None), ("S.S. de los Reyes", None), ("Tres Cantos", None)], "S. Sebastián de los Reyes"),
    (8, "Alcorcón", [("Alcorcón", None)], None),
    (9, "Aranjuez", [("Aranjuez", None), ("Ciempozuelos", None)], "Ciempozuelos"),
    (10, "Arganda del Rey", [("Arganda del Rey", None), ("Morata de Tajuña", None)], "Morata de Tajuña"),
    (11, "Collado Villalba", [("Collado Villalba", None), ("Galapagar", None), ("Torrelodones", None)], "Galapagar, Torrelodones"),
    (12, "Colmenar Viejo", [("Colmenar Viejo", None), ("Soto del Real", None)], "Soto del Real"),
    (13, "Coslada", [("Coslada", None), ("S. Fernando Hen.", None), ("Mejorada Campo", None)], "San Fernando de Henares"),
    (14, "Fuenlabrada", [("Fuenlabrada", None), ("Humanes", None)], "Humanes de Madrid"),
    (15, "Getafe", [("Getafe", None), ("Pinto", None)], "Pinto"),
    (16, "Leganés", [("Leganés", None)], None),
    (17, "Majadahonda", [("Majadahonda", None), ("Las Rozas", None), ("Boadilla Monte", None)], "Las Rozas, Boadilla"),
    (18, "Móstoles", [("Móstoles", None), ("Villaviciosa Odón", None)], "Villaviciosa de Odón"),
    (19, "Navalcarnero", [("Navalcarnero", None), ("Arroyomolinos", None)], "Arroyomolinos"),
    (20, "Parla", [("Parla", None), ("Valdemoro", None)], "Valdemoro"),
    (21, "Pozuelo de Alarcón", [("Pozuelo Alarcón", None)], None),
    (22, "Rivas-Vaciamadrid", [("Rivas-Vaciamadrid", None)], None),
    (23, "S. Lorenzo de El Escorial", [("S. Lorenzo Esc.", None), ("El Escorial", None), ("Guadarrama", None)], "El Escorial, Guadarrama"),
    (24, "Sierra Norte", [("Buitrago Lozoya", None), ("Lozoyuela", None)], "Buitrago del Lozoya"),
    (25, "Torrelaguna", [("Torrelaguna", None), ("El Molar", None)], "El Molar"),
    (26, "Torrejón de Ardoz", [("Torrejón de Ardoz", None), ("Paracuellos", None)], "Paracuellos de Jarama"),
    (27, "San Martín Valdeiglesias", [("S.Martín Valdeig.", None), ("Villa del Prado", None)], "Villa del Prado"),
    (28, "Las Vegas", [("Villarejo Salv.", None), ("Colmenar de Oreja", None)], "Villarejo, Colmenar Oreja"),
]

COMARCAS = ["Alt Camp", "Alt Empordà", "Alt Penedès", "Alt Urgell", "Alta Ribagorça", "Anoia", "Bages", "Baix Camp",
            "Baix Ebre", "Baix Empordà", "Baix Llobregat", "Baix Penedès", "Berguedà", "Cerdanya", "Conca de Barberà",
            "Garraf", "Garrigues", "Garrotxa", "Gironès", "Maresme", "Montsià", "Noguera", "Osona", "Pallars Jussà",
            "Pallars Sobirà", "Pla d'Urgell", "Pla de l'Estany", "Priorat", "Ribera d'Ebre", "Ripollès", "Segarra",
            "Segrià", "Selva", "Solsonès", "Tarragonès", "Terra Alta", "Barcelonès", "Urgell", "Val d'Aran",
            "Vallès Occidental", "Vallès Oriental"]
