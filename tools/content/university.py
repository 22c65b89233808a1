#!/usr/bin/env python3
"""University content of Brujula 2015/16: writes the university/ sources (README of content/)
into content/university/. Deterministic (fixed random seed), no network.

Run:  python3 tools/content/university.py [OUTDIR]
The degree list is tools/content/university_degrees.txt (one degree a line); which university
teaches which degree is the table tools/content/university_offers.txt. Only the cut-off marks (and
the double-degree marks) are drawn at random."""
import os
import random
import sys
import textwrap

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "..", "content", "university")

# Branch numbers as the interface texts 515-519 name them (branch b = text 514 + b).
BRANCH = {"A": 1, "C": 2, "S": 3, "I": 4, "H": 5}
BRANCH_NAME = {1: "Artes y Humanidades", 2: "Ciencias", 3: "Ciencias Sociales y Jurídicas",
               4: "Ingeniería y Arquitectura", 5: "Ciencias de la Salud"}
# Code ranges per branch, so that codes differ from row numbers and both "<< 45" and "<<123" occur.
CODE_START = {1: 11, 2: 71, 5: 101, 3: 151, 4: 251}

REGIONS = [
    ("Andalucía", "juntadeandalucia.es/educacion"),
    ("Aragón", "educaragon.org"),
    ("Asturias", "educastur.es"),
    ("Illes Balears", "caib.es/govern/organigrama/area.do?coduo=7"),
    ("Canarias", "gobiernodecanarias.org/educacion"),
    ("Cantabria", "educantabria.es"),
    ("Castilla-La Mancha", "educa.jccm.es"),
    ("Castilla y León", "educa.jcyl.es"),
    ("Cataluña", "ensenyament.gencat.cat"),
    ("Extremadura", "educarex.es"),
    ("Galicia", "edu.xunta.es"),
    ("La Rioja", "educarioja.com"),
    ("Madrid", "madrid.org/educacion"),
    ("Murcia", "educarm.es"),
    ("Navarra", "educacion.navarra.es"),
    ("Comunitat Valenciana", "ceice.gva.es"),
    ("País Vasco", "hezkuntza.ejgv.euskadi.eus"),
    ("Ceuta", "mecd.gob.es/ceuta"),
    ("Melilla", "mecd.gob.es/melilla"),
]

# Province code, region, name (codes and positions: the table at the end of the university/ part of
# content/README.md). Five entries are areas inside a province. The program turns the lu4 lines of
# letter A into lines of letter 5 and lists 35-character town names for both 45 and 4A, so 4A is a
# second Barcelona entry (the city); Catalunya Central is part of Barcelona.
PROVINCES = [
    ("37", 1, "Almería"), ("38", 1, "Cádiz"), ("39", 1, "Córdoba"), ("3A", 1, "Granada"),
    ("3B", 1, "Huelva"), ("3C", 1, "Jaén"), ("3G", 1, "Málaga"), ("3D", 1, "Sevilla"),
    ("3E", 2, "Zaragoza"), ("3F", 2, "Huesca"), ("16", 2, "Teruel"),
    ("1I", 3, "Asturias"),
    ("1J", 4, "Mallorca"), ("1K", 4, "Menorca"), ("11", 4, "Eivissa i Formentera"),
    ("2E", 5, "Las Palmas"), ("36", 5, "Santa Cruz de Tenerife"),
    ("3J", 6, "Cantabria"),
    ("14", 7, "Albacete"), ("21", 7, "Ciudad Real"), ("24", 7, "Cuenca"), ("2D", 7, "Guadalajara"),
    ("26", 7, "Toledo"),
    ("27", 8, "Ávila"), ("12", 8, "Burgos"), ("13", 8, "León"), ("17", 8, "El Bierzo"),
    ("1A", 8, "Palencia"), ("1D", 8, "Salamanca"), ("1E", 8, "Segovia"), ("1F", 8, "Soria"),
    ("1G", 8, "Valladolid"), ("1H", 8, "Zamora"),
    ("45", 9, "Barcelona"), ("4A", 9, "Barcelona (ciutat)"), ("46", 9, "Girona"), ("47", 9, "Lleida"),
    ("48", 9, "Tarragona"), ("49", 9, "Terres de l'Ebre"),
    ("2K", 10, "Badajoz"), ("2L", 10, "Cáceres"),
    ("15", 11, "A Coruña"), ("18", 11, "Lugo"), ("19", 11, "Ourense"), ("1B", 11, "Pontevedra"),
    ("2J", 12, "La Rioja"),
    ("28", 13, "Madrid"),
    ("2H", 14, "Murcia"),
    ("29", 15, "Navarra"),
    ("2A", 16, "Alicante"), ("2B", 16, "Castellón"), ("2C", 16, "Valencia"),
    ("33", 17, "Álava"), ("2I", 17, "Guipúzcoa"), ("42", 17, "Vizcaya"),
    ("43", 18, "Ceuta"),
    ("41", 19, "Melilla"),
]

# Places: the universities that taught degrees in 2015/16 (centres attached to a university are not
# universities and are left out). region, name (<= 35), web, kind, size. Kinds: G general public
# university, P polytechnic, X private, D distance learning, C campus of Granada in Ceuta or Melilla
# (listed under region 1, because a click on regions 18 and 19 of the map lists the places of region 1).
# Kind and size only shape the invented cut-off marks.
PLACES = [
    (1, "Universidad de Almería", "ual.es", "G", 2), (1, "Universidad de Cádiz", "uca.es", "G", 3),
    (1, "Universidad de Córdoba", "uco.es", "G", 3), (1, "Universidad de Granada", "ugr.es", "G", 5),
    (1, "Universidad de Huelva", "uhu.es", "G", 2), (1, "Universidad de Jaén", "ujaen.es", "G", 2),
    (1, "Universidad de Málaga", "uma.es", "G", 4), (1, "Universidad de Sevilla", "us.es", "G", 5),
    (1, "Universidad Pablo de Olavide", "upo.es", "G", 2), (1, "Universidad Loyola Andalucía", "uloyola.es", "X", 1),
    (1, "U. de Granada - Campus de Ceuta", "ugr.es", "C", 1), (1, "U. de Granada - Campus de Melilla", "ugr.es", "C", 1),
    (2, "Universidad de Zaragoza", "unizar.es", "G", 4), (2, "Universidad San Jorge", "usj.es", "X", 1),
    (3, "Universidad de Oviedo", "uniovi.es", "G", 3),
    (4, "Universitat de les Illes Balears", "uib.es", "G", 2),
    (5, "Universidad de La Laguna", "ull.es", "G", 3), (5, "U. de Las Palmas de Gran Canaria", "ulpgc.es", "G", 3),
    (6, "Universidad de Cantabria", "unican.es", "G", 2),
    (7, "Universidad de Castilla-La Mancha", "uclm.es", "G", 4),
    (8, "Universidad de Burgos", "ubu.es", "G", 2), (8, "Universidad de León", "unileon.es", "G", 2),
    (8, "Universidad de Salamanca", "usal.es", "G", 4), (8, "Universidad de Valladolid", "uva.es", "G", 4),
    (8, "U. Pontificia de Salamanca", "upsa.es", "X", 1), (8, "U. Católica de Ávila", "ucavila.es", "X", 1),
    (8, "IE Universidad", "ie.edu", "X", 1), (8, "U. Europea Miguel de Cervantes", "uemc.es", "X", 1),
    (9, "Universitat de Barcelona", "ub.edu", "G", 5), (9, "Universitat Autònoma de Barcelona", "uab.cat", "G", 5),
    (9, "U. Politècnica de Catalunya", "upc.edu", "P", 4), (9, "Universitat Pompeu Fabra", "upf.edu", "G", 3),
    (9, "Universitat de Girona", "udg.edu", "G", 2), (9, "Universitat de Lleida", "udl.cat", "G", 2),
    (9, "Universitat Rovira i Virgili", "urv.cat", "G", 3), (9, "Universitat Oberta de Catalunya", "uoc.edu", "D", 2),
    (9, "Universitat Ramon Llull", "url.edu", "X", 2), (9, "Universitat de Vic - UCC", "uvic.cat", "X", 1),
    (9, "U. Internacional de Catalunya", "uic.es", "X", 1), (9, "Universitat Abat Oliba CEU", "uaoceu.es", "X", 1),
    (10, "Universidad de Extremadura", "unex.es", "G", 3),
    (11, "Universidade da Coruña", "udc.es", "G", 3), (11, "U. de Santiago de Compostela", "usc.es", "G", 4),
    (11, "Universidade de Vigo", "uvigo.es", "G", 3),
    (12, "Universidad de La Rioja", "unirioja.es", "G", 1), (12, "U. Internacional de La Rioja", "unir.net", "D", 2),
    (13, "Universidad Complutense de Madrid", "ucm.es", "G", 5), (13, "Universidad Autónoma de Madrid", "uam.es", "G", 5),
    (13, "Universidad Politécnica de Madrid", "upm.es", "P", 5), (13, "Universidad Carlos III de Madrid", "uc3m.es", "G", 4),
    (13, "Universidad de Alcalá", "uah.es", "G", 3), (13, "Universidad Rey Juan Carlos", "urjc.es", "G", 4),
    (13, "UNED", "uned.es", "D", 3), (13, "Universidad Pontificia Comillas", "comillas.edu", "X", 2),
    (13, "Universidad CEU San Pablo", "uspceu.com", "X", 2), (13, "Universidad Europea de Madrid", "universidadeuropea.es", "X", 2),
    (13, "U. Francisco de Vitoria", "ufv.es", "X", 1), (13, "Universidad Antonio de Nebrija", "nebrija.com", "X", 1),
    (13, "Universidad Camilo José Cela", "ucjc.edu", "X", 1), (13, "Universidad Alfonso X el Sabio", "uax.es", "X", 2),
    (13, "U. a Distancia de Madrid", "udima.es", "D", 1),
    (14, "Universidad de Murcia", "um.es", "G", 4), (14, "U. Politécnica de Cartagena", "upct.es", "P", 2),
    (14, "U. Católica San Antonio", "ucam.edu", "X", 2),
    (15, "Universidad Pública de Navarra", "unavarra.es", "G", 2), (15, "Universidad de Navarra", "unav.edu", "X", 2),
    (16, "Universitat de València", "uv.es", "G", 5), (16, "Universitat Politècnica de València", "upv.es", "P", 4),
    (16, "Universidad de Alicante", "ua.es", "G", 3), (16, "Universitat Jaume I", "uji.es", "G", 2),
    (16, "Universidad Miguel Hernández", "umh.es", "G", 2), (16, "U. CEU Cardenal Herrera", "uchceu.es", "X", 1),
    (16, "U. Católica de Valencia", "ucv.es", "X", 1), (16, "Universidad Europea de Valencia", "universidadeuropea.es", "X", 1),
    (16, "U. Internacional Valenciana", "viu.es", "D", 1),
    (17, "Universidad del País Vasco", "ehu.eus", "G", 4), (17, "Universidad de Deusto", "deusto.es", "X", 2),
    (17, "Mondragon Unibertsitatea", "mondragon.edu", "X", 1),
]

SUBJECTS = [
    "Matemáticas II", "Física", "Química", "Biología", "Economía de la Empresa", "Historia del Arte",
    "Dibujo Técnico II", "Latín II", "Griego II", "Geografía",
    "Matemáticas Aplicadas a las Ciencias Sociales II", "Ciencias de la Tierra y Medioambientales",
    "Tecnología Industrial II", "Electrotecnia", "Literatura Universal", "Dibujo Artístico II", "Diseño",
    "Técnicas de Expresión Gráfico-Plástica", "Análisis Musical II", "Lenguaje y Práctica Musical",
    "Historia de la Música y de la Danza", "Artes Escénicas", "Cultura Audiovisual",
    "Segunda Lengua Extranjera",
]

GROUPS = [  # name, what the graduates work at, student profile
    ("Arte y diseño", "creación artística, diseño en estudios y empresas, ilustración, galerías y museos, "
     "producción audiovisual y escénica, docencia e investigación",
     "creatividad, sensibilidad estética, habilidad manual y con herramientas digitales, constancia "
     "en el trabajo de taller y curiosidad por el arte actual"),
    ("Historia, geografía y pensamiento", "docencia, archivos, bibliotecas, museos, patrimonio y gestión cultural, "
     "editoriales, turismo cultural, administración pública e investigación",
     "gusto por la lectura, capacidad de análisis y de síntesis, memoria, interés por la sociedad "
     "y su pasado, y facilidad para escribir y exponer ideas"),
    ("Lenguas y literaturas", "docencia de lenguas, traducción e interpretación, edición y corrección, "
     "comunicación, turismo, organismos internacionales, empresas con relaciones exteriores",
     "facilidad para los idiomas, gusto por la lectura y la escritura, sensibilidad lingüística, "
     "curiosidad por otras culturas y capacidad de estudio constante"),
    ("Ciencias de la vida y química", "investigación en universidades y centros públicos, industria farmacéutica, "
     "química y alimentaria, laboratorios de análisis, medio ambiente, docencia",
     "interés por la ciencia, razonamiento lógico, gusto por el trabajo de laboratorio, rigor, "
     "paciencia y buena base en biología, química y matemáticas"),
    ("Matemáticas y física", "investigación, docencia, banca y seguros, consultoría, análisis de datos, "
     "informática, empresas tecnológicas y centros de cálculo",
     "capacidad de abstracción, razonamiento lógico, gusto por resolver problemas, constancia "
     "y buena base en matemáticas y física"),
    ("Ciencias de la Tierra, del medio y de los alimentos", "medio ambiente, industria alimentaria, laboratorios, "
     "consultoras, administración pública, gestión de recursos naturales, docencia e investigación",
     "interés por la naturaleza y la ciencia aplicada, gusto por el trabajo de campo y de laboratorio, "
     "observación y rigor"),
    ("Ciencias de la Salud", "hospitales y centros de salud públicos y privados, consultas propias, clínicas, "
     "residencias, industria sanitaria y farmacéutica, docencia e investigación",
     "vocación de servicio, empatía, responsabilidad, capacidad de trabajo, serenidad ante situaciones "
     "difíciles y buena base en biología y química"),
    ("Economía y empresa", "dirección y gestión de empresas, banca, seguros, auditoría, consultoría, "
     "marketing, comercio exterior, administración pública y emprendimiento",
     "interés por la economía y el mundo de la empresa, facilidad para los números, capacidad de "
     "organización, iniciativa y trabajo en equipo"),
    ("Derecho y ciencias políticas", "abogacía, judicatura, fiscalía, notarías, administración pública, "
     "asesoría de empresas, organismos internacionales, partidos y organizaciones sociales",
     "capacidad de razonamiento y argumentación, memoria, expresión oral y escrita, sentido de la "
     "justicia e interés por la actualidad"),
    ("Ciencias sociales", "servicios sociales, administración pública, ONG, investigación social, "
     "estudios de mercado, consultoría, mediación y gestión de programas",
     "interés por las personas y los problemas sociales, capacidad de escucha y de análisis, "
     "compromiso y facilidad para trabajar en equipo"),
    ("Comunicación", "medios de comunicación, agencias de publicidad, gabinetes de prensa, productoras, "
     "comunicación de empresas e instituciones, redes sociales y contenidos digitales",
     "curiosidad, creatividad, facilidad de expresión oral y escrita, interés por la actualidad, "
     "los medios y las nuevas tecnologías"),
    ("Educación", "colegios públicos, concertados y privados, escuelas infantiles, orientación, "
     "formación de adultos, educación no formal, editoriales educativas",
     "gusto por enseñar y por trabajar con niños y jóvenes, paciencia, empatía, creatividad, "
     "equilibrio personal y capacidad de comunicación"),
    ("Actividad física y deporte", "enseñanza de la educación física, entrenamiento, gimnasios y clubes, "
     "gestión deportiva, actividad física para la salud, turismo activo",
     "gusto por el deporte y la vida activa, buena condición física, disciplina, liderazgo "
     "y capacidad de trabajo en equipo"),
    ("Turismo y hostelería", "agencias de viajes, hoteles, restauración, organización de eventos, "
     "oficinas de turismo, transporte, planificación turística",
     "facilidad para los idiomas, trato agradable con el público, capacidad de organización, "
     "iniciativa y disponibilidad para viajar"),
    ("Arquitectura y construcción", "estudios de arquitectura e ingeniería, constructoras, promotoras, "
     "administración pública, urbanismo, topografía, peritaciones y dirección de obra",
     "capacidad espacial, gusto por el dibujo y el diseño, buena base en matemáticas y física, "
     "creatividad y sentido práctico"),
    ("Ingenierías industriales", "industria, energía, automoción, diseño y fabricación, mantenimiento, "
     "consultoría técnica, calidad, dirección de proyectos y de plantas",
     "gusto por la técnica y por saber cómo funcionan las cosas, buena base en matemáticas y física, "
     "razonamiento lógico y capacidad para resolver problemas"),
    ("Informática y telecomunicación", "desarrollo de software, empresas de telecomunicación, consultoría "
     "tecnológica, seguridad informática, administración de sistemas y redes, investigación",
     "razonamiento lógico, gusto por la programación y la tecnología, buena base en matemáticas, "
     "capacidad de concentración y de aprendizaje continuo"),
    ("Ingenierías agrarias, forestales y de minas", "explotaciones agrarias y forestales, industria "
     "alimentaria, minería, medio ambiente, administración pública, consultoras y cooperativas",
     "interés por el campo, la naturaleza y los recursos, buena base científica, gusto por el trabajo "
     "al aire libre y sentido práctico"),
    ("Ingenierías aeroespacial y naval", "industria aeronáutica y espacial, compañías aéreas, aeropuertos, "
     "astilleros, navieras, puertos y mantenimiento de aeronaves y buques",
     "muy buena base en matemáticas y física, interés por la aviación o el mar, capacidad de trabajo "
     "y facilidad para el inglés técnico"),
]

PROFESSIONS_FILE = os.path.join(HERE, "..", "..", "content", "professions", "professions.tsv")


def read_degrees():
    rows = []
    for line in open(os.path.join(HERE, "university_degrees.txt"), encoding="utf-8"):
        line = line.rstrip("\n")
        if not line or line.startswith("#"):
            continue
        f = [x.strip() for x in line.split("|")]
        assert len(f) == 10, line
        key, name, br, grp, areas, profs, fam, subj, mark, topics = f
        rows.append(dict(key=key, name=name, branch=BRANCH[br], group=int(grp), areas=areas.split(),
                         profs=profs.split(), family=int(fam), subjects=subj.split(),
                         mark=None if mark == "-" else float(mark), topics=topics))
    assert len({d["key"] for d in rows}) == len(rows), "a degree key is there twice"
    # Rows by branch, then group, keeping the file order within a group.
    rows.sort(key=lambda d: (d["branch"], d["group"]))
    codes = dict(CODE_START)
    for d in rows:
        d["code"] = codes[d["branch"]]
        codes[d["branch"]] += 1
    return rows


def read_offer_table():
    """university_offers.txt -> [(university name, [degree keys])] in file order."""
    table = []
    for line in open(os.path.join(HERE, "university_offers.txt"), encoding="utf-8"):
        line = line.rstrip("\n")
        if not line.strip() or line.startswith("#"):
            continue
        if line[0] == " ":
            assert table, "a continuation line before the first university"
            table[-1][1].extend(line.split())
            continue
        name, _, keys = line.partition(":")
        table.append((name.strip(), keys.split()))
    return table


# Names under which a university teaches a degree, in the university's own language:
# (university, degree key, name). Only real denominations that differ from the degree's
# name; a mere translation of the same name is not listed.
NEW_NAMES = [
    ("Universidad de Sevilla", "INF", "Grado en Ing. Informática - Tecnologías Informáticas"),
    ("Universidad de Sevilla", "MEP", "Grado en Educación Primaria"),
    ("Universidad de Sevilla", "MEI", "Grado en Educación Infantil"),
    ("Universidad de Granada", "MEP", "Grado en Educación Primaria"),
    ("Universidad de Granada", "MEI", "Grado en Educación Infantil"),
    ("Universidad de Málaga", "MEP", "Grado en Educación Primaria"),
    ("Universidad de Málaga", "MEI", "Grado en Educación Infantil"),
    ("Universidad de Sevilla", "ARQT", "Grado en Edificación"),
    ("Universidad de Granada", "ARQT", "Grado en Edificación"),
    ("Universidad Politécnica de Madrid", "IEDIF", "Grado en Edificación"),
    ("Universidad de Sevilla", "FARQ", "Grado en Fundamentos de Arquitectura"),
    ("Universidad de Zaragoza", "EARQ", "Grado en Estudios en Arquitectura"),
    ("Universidad Politécnica de Madrid", "ICIV", "Grado en Ingeniería Civil y Territorial"),
    ("Universidad Politécnica de Madrid", "ITT", "Grado en Ing. de Tecnologías y Serv. de Telecomunicación"),
    ("Universidad de Salamanca", "CAV", "Grado en Comunicación y Creación Audiovisual"),
    ("UNED", "ING", "Grado en Estudios Ingleses: Lengua, Literatura y Cultura"),
    ("Universidad de Alicante", "HISP", "Grado en Español: Lengua y Literaturas"),
    ("Universidad de Alicante", "ISON", "Grado en Ingeniería en Sonido e Imagen en Telecomunicación"),
    ("Universidad de Alicante", "CAT", "Grau en Filologia Catalana"),
    ("Universidad de La Rioja", "HISP", "Grado en Lengua y Literatura Hispánica"),
    ("Universidad del País Vasco", "ITI", "Grado en Ingeniería en Tecnología Industrial"),
    ("Universitat de Barcelona", "MEP", "Grau de Mestre d'Educació Primària"),
    ("Universitat de Barcelona", "MEI", "Grau de Mestre d'Educació Infantil"),
    ("Universitat de Barcelona", "GOT", "Grau de Geografia"),
    ("Universitat de Barcelona", "CAT", "Grau de Filologia Catalana"),
    ("Universitat Autònoma de Barcelona", "MEP", "Grau en Educació Primària"),
    ("Universitat Autònoma de Barcelona", "MEI", "Grau en Educació Infantil"),
    ("Universitat Autònoma de Barcelona", "CAT", "Grau en Llengua i Literatura Catalanes"),
    ("Universitat de Girona", "CAT", "Grau en Llengua i Literatura Catalanes"),
    ("Universitat de Lleida", "CAT", "Grau en Filologia Catalana i Estudis Occitans"),
    ("Universitat Rovira i Virgili", "CAT", "Grau de Llengua i Literatura Catalanes"),
    ("Universitat de les Illes Balears", "CAT", "Grau en Llengua i Literatura Catalanes"),
    ("Universitat de les Illes Balears", "MEP", "Grau en Educació Primària"),
    ("Universitat de les Illes Balears", "MEI", "Grau en Educació Infantil"),
    ("Universitat de les Illes Balears", "GOT", "Grau en Geografia"),
    ("Universitat de València", "MEP", "Grau en Mestre/a d'Educació Primària"),
    ("Universitat de València", "MEI", "Grau en Mestre/a d'Educació Infantil"),
    ("Universitat de València", "CAT", "Grau en Filologia Catalana"),
    ("U. Politècnica de Catalunya", "IAERO", "Grau en Enginyeria en Tecnologies Aeroespacials"),
    ("U. Politècnica de Catalunya", "EARQ", "Grau en Estudis d'Arquitectura"),
    ("U. Politècnica de Catalunya", "ARQT", "Grau en Arquitectura Tècnica i Edificació"),
    ("Universitat Ramon Llull", "EARQ", "Grau en Estudis d'Arquitectura"),
    ("U. de Santiago de Compostela", "LLE", "Grao en Lingua e Literatura Españolas"),
    ("U. de Santiago de Compostela", "GAL", "Grao en Lingua e Literatura Galegas"),
    ("U. de Santiago de Compostela", "ING", "Grao en Lingua e Literatura Inglesas"),
    ("Universidade da Coruña", "EARQ", "Grao en Estudos de Arquitectura"),
    ("Universidade da Coruña", "INAV", "Grao en Enxeñaría Naval e Oceánica"),
]

# Double degrees at the main universities: place, pairs of degree keys (both taught there).
DOUBLES = {
    "Universidad de Granada": [("DER", "ADE"), ("DER", "CPOL"), ("INF", "MAT")],  # Matemáticas y Física began in 2016/17
    "Universidad de Málaga": [("DER", "ADE"), ("INF", "MAT")],
    "Universidad de Sevilla": [("DER", "ADE"), ("DER", "FICO"), ("MAT", "FIS"), ("INF", "MAT"), ("FARM", "OPT")],
    "Universidad de Zaragoza": [("DER", "ADE")],
    "Universidad de Oviedo": [("DER", "ADE"), ("MAT", "FIS")],
    "Universidad de Castilla-La Mancha": [("DER", "ADE")],
    "Universidad de Salamanca": [("DER", "ADE"), ("MAT", "FIS")],
    "Universidad de Valladolid": [("DER", "ADE")],
    "Universitat de Barcelona": [("MAT", "FIS"), ("MAT", "INF"), ("FARM", "NHD")],
    "Universitat Autònoma de Barcelona": [("MAT", "FIS"), ("FIS", "QUI"), ("DER", "ADE"), ("MEI", "MEP")],
    "U. Politècnica de Catalunya": [("MAT", "INF"), ("ITT", "INF")],
    "Universitat Pompeu Fabra": [("DER", "ADE")],
    "U. de Santiago de Compostela": [("DER", "ADE"), ("MAT", "FIS")],
    "Universidad Complutense de Madrid": [("DER", "ADE"), ("DER", "CPOL"), ("MAT", "FIS"), ("INF", "MAT"), ("FARM", "NHD")],
    "Universidad Autónoma de Madrid": [("DER", "ADE"), ("DER", "CPOL"), ("MAT", "FIS"), ("INF", "MAT"), ("MEI", "MEP")],
    "Universidad Carlos III de Madrid": [("DER", "ADE"), ("DER", "ECO"), ("DER", "CPOL"), ("PER", "CAV"), ("INF", "ADE"),
                                         ("PER", "HUM")],
    "Universidad Rey Juan Carlos": [("DER", "ADE"), ("PER", "CAV"), ("TUR", "ADE"), ("DER", "CRIM")],
    "Universidad Pontificia Comillas": [("DER", "ADE"), ("DER", "RRII"), ("ITI", "ADE")],
    "Universidad CEU San Pablo": [("DER", "ADE"), ("PER", "CAV"), ("FARM", "NHD")],
    "Universidad de Murcia": [("DER", "ADE")],
    "Universitat de València": [("DER", "ADE"), ("DER", "CPOL"), ("MAT", "FIS"), ("FARM", "NHD")],
    "Universitat Politècnica de València": [("ITI", "ADE"), ("INF", "ADE")],
    "Universidad del País Vasco": [("DER", "ADE"), ("MAT", "FIS")],
    "Universidad de Deusto": [("DER", "ADE"), ("INF", "ADE")],
    "Universidad de Navarra": [("DER", "ADE"), ("FARM", "NHD")],
}


def fmt(x):
    return "%.1f" % x


def clip(x, low=5.0, high=13.5):
    return max(low, min(high, x))


def build_offers(degrees, rng):
    """The offers of the table university_offers.txt: degree index -> [[place, mark, new name]]."""
    by_name = {p[1]: i + 1 for i, p in enumerate(PLACES)}
    by_key = {d["key"]: di for di, d in enumerate(degrees)}
    offers = {di: [] for di in range(len(degrees))}
    listed = set()
    for uname, keys in read_offer_table():
        assert uname in by_name, "not a place of PLACES: " + uname
        assert uname not in listed, uname + " has two rows"
        listed.add(uname)
        assert len(set(keys)) == len(keys), uname + " lists a degree twice"
        for key in keys:
            assert key in by_key, "%s: no degree has the key %s" % (uname, key)
            offers[by_key[key]].append(by_name[uname])
    assert listed == set(by_name), "places without a row: %s" % sorted(set(by_name) - listed)
    for di, d in enumerate(degrees):
        assert offers[di], d["name"] + " is taught nowhere"
        offers[di] = [[p, mark_for(d, p, rng), 0] for p in sorted(offers[di])]
    return offers


def mark_for(d, p, rng):
    if d["mark"] is None:
        return "-"
    region, pname, web, kind, size = PLACES[p - 1]
    if kind == "D":
        return "-"
    if kind == "X" and rng.random() < 0.6:
        return "-"
    m = d["mark"] + rng.uniform(-0.8, 0.8) + (0.3 if size >= 5 else 0.0)
    if kind == "X":
        m -= 1.2
    if kind == "C":
        m -= 0.9
    if d["mark"] <= 5.0 and rng.random() < 0.7:
        m = 5.0
    return fmt(clip(m))


LANGUAGES = ("catVal", "galego", "euskera")


def read_translations():
    """-> {Castilian name: (catVal, galego, euskera)} from university_translations.tsv."""
    out, head = {}, None
    with open(os.path.join(HERE, "university_translations.tsv"), encoding="utf-8") as f:
        for k, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            cells = line.split("\t")
            if head is None:
                head = cells
                assert head == ["castilian", *LANGUAGES], "university_translations.tsv: bad header"
                continue
            assert len(cells) == 4 and all(c.strip() for c in cells), "university_translations.tsv line %d" % k
            assert cells[0] not in out, "university_translations.tsv line %d: given twice" % k
            out[cells[0]] = tuple(cells[1:])
    return out


TRANSLATIONS = read_translations()


def languages(name, width_bytes=None, width=None):
    """-> the three translations of a Castilian name (each must have its row and fit)."""
    assert name in TRANSLATIONS, "'%s' has no row in university_translations.tsv" % name
    out = list(TRANSLATIONS[name])
    for text in out:
        text.encode("latin-1")
        assert width_bytes is None or len(text.encode("utf-8")) <= width_bytes, text
        assert width is None or len(text) <= width, text
    return out


NAME_COLUMNS = ["name"] + ["name " + lang for lang in LANGUAGES]


def tsv(path, header, rows, comment=None, directives=()):
    with open(os.path.join(OUT, path), "w", encoding="utf-8") as f:
        for d in directives:
            f.write("#! " + d + "\n")
        if comment:
            for c in comment.split("\n"):
                f.write("# " + c + "\n")
        f.write("\t".join(header) + "\n")
        for r in rows:
            f.write("\t".join(str(x) for x in r) + "\n")


def wrap(text, indent="  ", width=88):
    return textwrap.wrap(text, width=width, initial_indent=indent, subsequent_indent=indent)


def credits(d):
    n = d["name"]
    if n == "Grado en Medicina":
        return "360 créditos ECTS en seis cursos"
    if n in ("Grado en Farmacia", "Grado en Veterinaria", "Grado en Odontología",
             "Grado en Fundamentos de la Arquitectura", "Grado en Estudios de Arquitectura"):
        return "300 créditos ECTS en cinco cursos"
    return "240 créditos ECTS en cuatro cursos"


def profile(d):
    gname, outcomes, student = GROUPS[d["group"] - 1]
    lines = ["<<%3d  %s" % (d["code"], d["name"]), d["name"]]
    lines.append("Salidas profesionales:")
    lines += wrap(outcomes[0].upper() + outcomes[1:] + ".")
    lines.append("Qué se estudia:")
    lines += wrap(d["topics"][0].upper() + d["topics"][1:] + ".")
    lines.append("Plan de estudios:")
    lines += wrap(credits(d) + ": formación básica de la rama de " + BRANCH_NAME[d["branch"]] +
                  " (60 créditos), materias obligatorias, optativas, prácticas externas y trabajo"
                  " de fin de grado.")
    if d["key"] in ("FARQ", "EARQ"):
        lines += wrap("Para ejercer la profesión de arquitecto hace falta además el Máster en Arquitectura,"
                      " que habilita para ella.")
    lines.append("Perfil del estudiante:")
    lines += wrap(student[0].upper() + student[1:] + ".")
    if d["subjects"] and d["subjects"][0] != "50":
        names = [SUBJECTS[int(s) - 1] for s in d["subjects"] if s != "50"]
        lines += wrap("Materias de Bachillerato que ponderan en la mayoría de universidades: " + ", ".join(names) + ".", indent="")
    lines.append("")
    for l in lines:
        assert len(l) <= 90, l
    return lines


def main():
    os.makedirs(OUT, exist_ok=True)
    rng = random.Random(2015)
    degrees = read_degrees()
    assert len(degrees) <= 350
    professions = set()
    if os.path.exists(PROFESSIONS_FILE):
        for line in open(PROFESSIONS_FILE, encoding="utf-8"):
            f = line.split("\t")
            if f[0].isdigit():
                professions.add(int(f[0]))
    for d in degrees:
        for p in d["profs"]:
            assert int(p) <= 150 and (not professions or int(p) in professions), (d["name"], p)

    tsv("regions.tsv", ["number", "name", "web"], [(i + 1, n, w) for i, (n, w) in enumerate(REGIONS)],
        "The 19 regions; line r of comunida is region r; web: the regional education department.")
    tsv("provinces.tsv", ["code", "region", "name"], PROVINCES,
        "Provinces of each region by province code: regions take consecutive positions 2-58. Menorca, Eivissa\n"
        "i Formentera, El Bierzo, Barcelona (ciutat) (4A: the program reads its lu4 lines as lines of 45) and\n"
        "Terres de l'Ebre are areas inside a province, so that Catalonia is all on lu4 and Madrid is 28.")
    for p in PLACES:
        assert len(p[1]) <= 35 and len(p[2]) <= 60, p
    tsv("places.tsv", ["number", "region", "name", "web"], [(i + 1, p[0], p[1], p[2]) for i, p in enumerate(PLACES)],
        "Universities by region. The Granada campuses of Ceuta and Melilla are under region 1: a click on\n"
        "regions 18 and 19 of the map lists the places of region 1.")
    tsv("degree_groups.tsv", ["number"] + NAME_COLUMNS, [[i + 1, g[0]] + languages(g[0], width_bytes=60)
                                                          for i, g in enumerate(GROUPS)], directives=["translated"])
    tsv("subjects.tsv", ["number"] + NAME_COLUMNS, [[i + 1, s] + languages(s, width=70) for i, s in enumerate(SUBJECTS)],
        "Bachillerato subjects that weight the access mark (2015).", directives=["translated"])

    rows = []
    for i, d in enumerate(degrees):
        assert len(d["name"].encode("utf-8")) <= 60, d["name"]  # the program keeps 60 bytes
        areas = d["areas"] + ["", ""]
        rows.append([i + 1, d["code"], d["name"]] + languages(d["name"], width_bytes=60)
                    + [d["branch"], d["group"], areas[0], areas[1], " ".join(d["profs"]), d["family"], " ".join(d["subjects"])])
    tsv("degrees.tsv", ["number", "code"] + NAME_COLUMNS + ["branch", "group", "area1", "area2", "professions", "family",
                                                          "subjects"],
        rows, "Degree d = row d. branch: 1 Artes y Humanidades, 2 Ciencias, 3 Ciencias Sociales y Jurídicas,\n"
        "4 Ingeniería y Arquitectura, 5 Ciencias de la Salud (interface texts 515-519).\n"
        "code: what dobles and grados.txt use; subjects 50 = consult each university.", directives=["translated"])

    offers = build_offers(degrees, rng)
    by_place = {p[1]: i + 1 for i, p in enumerate(PLACES)}
    by_key = {d["key"]: i for i, d in enumerate(degrees)}

    def entry_of(pname, key):
        cell = offers[by_key[key]]
        entry = next((e for e in cell if e[0] == by_place[pname]), None)
        assert entry is not None, "%s does not teach %s (university_offers.txt)" % (pname, key)
        return entry

    new_rows, numbers = [], {}
    for pname, key, nname in NEW_NAMES:
        assert len(nname.encode("utf-8")) <= 60, nname
        if nname not in numbers:
            new_rows.append((len(new_rows) + 1, nname))
            numbers[nname] = len(new_rows)
        entry = entry_of(pname, key)
        assert entry[2] == 0, (pname, key)
        entry[2] = numbers[nname]
    tsv("new_names.tsv", ["number", "name"], new_rows,
        "Names under which some universities teach a degree, in the university's language (see offers.tsv, column name).",
        directives=["translated", "proper names: name"])

    double_rows = []
    for pname, pairs in DOUBLES.items():
        p = by_place[pname]
        for a, b in pairs:
            marks = [float(m) if m != "-" else 7.0 for m in (entry_of(pname, a)[1], entry_of(pname, b)[1])]
            kind = PLACES[p - 1][3]
            if kind == "X" and rng.random() < 0.5:
                mark = ""
            else:
                mark = ("%4.1f" % clip(max(marks) + rng.uniform(0.6, 1.8), 5.0, 13.9)).replace(".", ",")
            double_rows.append((p, degrees[by_key[a]]["code"], degrees[by_key[b]]["code"], mark))
    double_rows.sort(key=lambda r: r[0])
    tsv("double_degrees.tsv", ["place", "first", "second", "mark"], double_rows,
        "Double degrees by university: first and second are degree codes; mark shown as written.")

    offer_rows = []
    for di in range(len(degrees)):
        for p, mark, nn in offers[di]:
            offer_rows.append((di + 1, p, mark, nn if nn else ""))
    assert all(len(offers[di]) <= 100 for di in offers)
    tsv("offers.tsv", ["degree", "place", "mark", "name"], offer_rows,
        "Which places teach each degree (from tools/content/university_offers.txt), in the order shown;\n"
        "mark - = no mark published (the marks are invented).")

    with open(os.path.join(OUT, "grados.txt"), "w", encoding="utf-8") as f:
        for d in degrees:
            f.write("\n".join(profile(d)) + "\n")

    print("degrees", len(degrees), "offers", len(offer_rows), "new names", len(new_rows),
          "double degrees", len(double_rows), "places", len(PLACES))


# ---------------------------------------------------------------- other studies, master, arts
OTHER_STUDIES = [  # text, subject block (headings start with "-")
    ("Enseñanzas deportivas de régimen especial", ["-Técnico deportivo (grado medio)", "Fútbol y fútbol sala", "Baloncesto",
     "Balonmano", "Atletismo", "Montaña y escalada", "Esquí alpino y de fondo", "Salvamento y socorrismo",
     "Vela", "Judo y defensa personal", "Hípica", "-Técnico deportivo superior (grado superior)",
     "Fútbol", "Baloncesto", "Atletismo", "Alta montaña", "Vela", "Acceso: título de Bachillerato o prueba",
     "y, en muchas modalidades, una prueba de acceso específica."]),
    ("Estudios militares", ["-Oficiales de las Fuerzas Armadas", "Academia General Militar (Zaragoza) y Grado en",
     "Ing. de Organización Industrial (C. U. de la Defensa)",
     "Escuela Naval Militar (Marín) y Grado en Ing. Mecánica",
     "Academia General del Aire y Grado en Ing. de Organización",
     "-Suboficiales", "Academias de suboficiales con título de Técnico Superior",
     "-Tropa y marinería", "Acceso con el título de ESO; formación militar",
     "-Acceso", "Bachillerato, nota de acceso, pruebas físicas y médicas"]),
    ("Centros de enseñanzas deportivas (documento)", []),
    ("Cuerpos de seguridad", ["-Policía Nacional", "Escala básica: Bachillerato y oposición; Escuela de Ávila",
     "Escala ejecutiva: título de grado y oposición", "-Guardia Civil", "Escala de cabos y guardias: ESO y oposición",
     "Oficiales: Academia de Aranjuez y C. U. de la Guardia Civil",
     "-Policías autonómicas y locales", "Mossos d'Esquadra, Ertzaintza, Policía Foral y locales"]),
    ("Aviación civil y transporte", ["-Piloto de transporte de línea aérea (ATPL)", "Escuelas de vuelo autorizadas por AESA",
     "-Técnico de mantenimiento de aeronaves", "Licencia B1 y B2 en centros autorizados",
     "-Controlador aéreo", "Formación en centros certificados tras un título de grado",
     "-Tripulante de cabina de pasajeros", "Curso y certificado de TCP"]),
    ("Escuelas Oficiales de Idiomas", ["-Niveles", "Básico (A2), Intermedio (B1) y Avanzado (B2)",
     "C1 en muchas escuelas", "-Idiomas", "Inglés", "Francés", "Alemán", "Italiano", "Portugués", "Árabe", "Chino",
     "Japonés", "Ruso", "Catalán, gallego, euskera y español para extranjeros", "-Acceso",
     "Desde los 16 años (14 para otro idioma que el de la ESO)"]),
    ("Enseñanzas artísticas superiores", ["-Títulos superiores (equivalentes a grado)", "Música", "Danza",
     "Arte Dramático", "Diseño: gráfico, de interiores, de moda, de producto",
     "Conservación y Restauración de Bienes Culturales", "Artes plásticas: cerámica y vidrio",
     "-Acceso", "Bachillerato y prueba específica de acceso"]),
    ("Títulos propios y estudios no oficiales", ["-Títulos propios de las universidades", "Expertos, especialistas",
     "y cursos de verano", "-Centros privados", "Escuelas de cine, fotografía, cocina, moda, diseño",
     "No dan títulos oficiales: infórmese antes de matricularse"]),
    ("   Más información en internet:", []),
    ("- 1 Cursos de grado superior", []),
    ("- 2 Cursos de formación", []),
    ("- 3 Centros de estudios no reglados", []),
]

MASTER = """-Másteres universitarios
Los másteres oficiales duran uno o dos cursos (de 60 a 120 créditos ECTS) y dan una
formación avanzada, especializada o multidisciplinar, profesional o de investigación.
-Acceso
Hace falta un título de grado (o de licenciatura, ingeniería o arquitectura), o un
título extranjero equivalente. Cada máster fija sus requisitos y criterios de admisión:
expediente, currículo, idiomas, entrevista o prueba específica.
-Másteres que habilitan para una profesión
Profesor de Educación Secundaria, Bachillerato, FP e Idiomas (Máster de Formación
del Profesorado): obligatorio para la docencia en secundaria.
Abogacía y Procura: necesario para ejercer como abogado o procurador.
Psicología General Sanitaria: para ejercer la psicología en el ámbito sanitario.
Ingeniería Industrial, de Telecomunicación, de Caminos, Canales y Puertos, Aeronáutica,
Agronómica, de Montes, de Minas, Naval y Oceánica, Informática, y Arquitectura.
Auditoría de cuentas (acceso al registro de auditores).
-Doctorado
Tras el máster se puede cursar un programa de doctorado (tres o cuatro años de
investigación con tesis doctoral).
-Precios y becas
Los precios públicos por crédito los fija cada comunidad; los másteres habilitantes
suelen costar menos que el resto. Hay becas del Ministerio para máster.
-Dónde informarse
El Registro de Universidades, Centros y Títulos (RUCT) recoge todos los másteres
oficiales. Cada universidad publica su oferta, plazos de preinscripción y plazas."""

ARTESPLAS_TITLES = """Enseñanzas de Artes Plásticas y Diseño
-Ciclos formativos de grado medio (Técnico)
  Acceso: ESO y prueba específica, o prueba de madurez
  con 17 años. Duración: entre 1 y 2 cursos.
-Ciclos formativos de grado superior (Técnico Superior)
  Acceso: Bachillerato y prueba específica, o prueba de
  madurez con 19 años. Duración: 2 cursos.
-Enseñanzas artísticas superiores (título superior)
  Diseño (gráfico, interiores, moda, producto),
  Conservación y Restauración de Bienes Culturales,
  Artes plásticas (cerámica y vidrio). 4 cursos, 240 ECTS.
  Acceso: Bachillerato y prueba específica de acceso.
-Los títulos superiores equivalen a todos los efectos
  a un título universitario de grado."""

ARTS_SPECIALITIES = ["Artes aplicadas de la escultura", "Artes aplicadas de la indumentaria", "Artes aplicadas al libro",
                     "Artes aplicadas al muro", "Arte floral", "Cerámica artística", "Comunicación gráfica y audiovisual",
                     "Diseño de interiores", "Diseño industrial", "Esmaltes artísticos", "Joyería de arte",
                     "Textiles artísticos", "Vidrio artístico", "Diseño de moda (superior)", "Diseño gráfico (superior)",
                     "Diseño de producto (superior)", "Conservación y Restauración (superior)"]

# region, centre (<= 22), telephone, specialities, address line (telephones invented)
ARTS_CENTRES = [
    (1, "EA de Almería", "950231524", [6, 5, 0], "C/ Antonio González Egea 1, Almería"),
    (1, "EA de Cádiz", "956243081", [6, 7], "C/ Ancha 24, Cádiz"),
    (1, "EA Mateo Inurria", "957473611", [0, 10, 6], "Avda. de la Fuensanta, Córdoba"),
    (1, "EA de Granada", "958291740", [6, 7, 14, 2], "www.escueladeartedegranada.es"),
    (1, "EA León Ortega", "959259830", [6, 0], "C/ Juan Ramón Jiménez, Huelva"),
    (1, "EA José Nogué", "953366612", [0, 10, 6], "Pza. del Deán Mazas, Jaén"),
    (1, "EA San Telmo", "951298451", [6, 7, 1, 14], "Avda. Jorge Silvela 2, Málaga"),
    (1, "EASD de Sevilla", "955622531", [6, 7, 14, 13], "C/ Parque Santa María, Sevilla"),
    (1, "EA de Sevilla", "954913610", [0, 5, 10], "C/ Pino Alerce, Sevilla"),
    (2, "EA de Zaragoza", "976515460", [6, 7, 0, 14], "C/ María Zambrano 5, Zaragoza"),
    (2, "EA de Huesca", "974223054", [6, 3], "C/ Ramón y Cajal 48, Huesca"),
    (2, "EA de Teruel", "978602644", [5, 6], "Ciudad Escolar, Teruel"),
    (2, "ESCYRA Aragón", "976345670", [16], "C/ Azoque 40, Huesca"),
    (3, "EA de Oviedo", "985203480", [6, 7, 0], "C/ Julián Clavería, Oviedo"),
    (3, "ESAD de Asturias", "985343300", [14, 15, 13], "Avilés (Principado de Asturias)"),
    (4, "EASD Illes Balears", "971711004", [6, 7, 10, 14, 15], "Pl. de l'Hospital 4, Palma"),
    (5, "EA Fernando Estévez", "922226010", [6, 0, 7], "C/ Ramón y Cajal, Santa Cruz de Tenerife"),
    (5, "EA Gran Canaria", "928290418", [6, 7, 14], "C/ Aristides Briand, Las Palmas"),
    (6, "EA Puente San Miguel", "942820200", [6, 5, 2], "Reocín (Cantabria)"),
    (7, "EA de Toledo", "925222103", [0, 10, 6, 2], "Pza. Virgen de Gracia 5, Toledo"),
    (7, "EA Pedro Almodóvar", "926274190", [6, 7], "Ciudad Real"),
    (7, "EA Cruz Novillo", "969213061", [6, 14], "Cuenca"),
    (7, "EA de Talavera", "925803350", [5, 6], "Talavera de la Reina (Toledo)"),
    (8, "EA de Valladolid", "983202010", [6, 7, 0], "C/ Leopoldo Cano, Valladolid"),
    (8, "EA de Burgos", "947233412", [6, 5, 14], "C/ Diego Porcelos, Burgos"),
    (8, "EA de Zamora", "980512343", [6, 3], "C/ Obispo Nieto, Zamora"),
    (8, "EA de Segovia", "921422500", [12, 6], "Segovia"),
    (8, "EA de León", "987246020", [6, 0], "León"),
    (8, "ES Vidrio de Segovia", "921471744", [12, 15], "Real Fábrica de Cristales, La Granja"),
    (9, "Escola Massana", "934422000", [6, 10, 11, 14, 15], "www.escolamassana.cat"),
    (9, "EASD Llotja", "933192432", [6, 7, 1, 13, 14], "www.llotja.cat"),
    (9, "ESCRBC Catalunya", "934273011", [16], "C/ Aiguablava 109, Barcelona"),
    (9, "Escola d'Art d'Olot", "972261855", [0, 6], "Olot (Girona)"),
    (9, "EA de Lleida", "973271499", [6, 5], "Lleida"),
    (9, "EA de Tarragona", "977215080", [6, 0], "Tarragona"),
    (9, "Escola de la Dona", "933157004", [1, 11], "Barcelona"),
    (10, "EA de Mérida", "924303022", [6, 7, 14], "Mérida (Badajoz)"),
    (10, "EASD de Badajoz", "924245900", [6, 3, 14], "Badajoz"),
    (11, "EASD Mestre Mateo", "981581234", [6, 10, 14, 13], "Santiago de Compostela"),
    (11, "EA Pablo Picasso", "981240210", [6, 7], "A Coruña"),
    (11, "EASD Antonio Faílde", "988226750", [0, 5, 14], "Ourense"),
    (11, "ESCRBC de Galicia", "986851234", [16], "Pontevedra"),
    (12, "EA de Logroño", "941245600", [6, 7], "Logroño"),
    (13, "EA La Palma", "915231145", [0, 10, 6], "C/ de la Palma 46, Madrid"),
    (13, "EA Francisco Alcántara", "915479780", [5, 12], "C/ Francos Rodríguez, Madrid"),
    (13, "EA 10", "915486912", [6, 7, 14], "Madrid"),
    (13, "EA Diez", "913165610", [6, 8], "Madrid"),
    (13, "ESD de Madrid", "914737790", [13, 14, 15, 16], "www.esdmadrid.es"),
    (13, "ESCRBC de Madrid", "915239000", [16], "C/ Guillermo Rolland 2, Madrid"),
    (14, "EA de Murcia", "968243214", [6, 7, 14], "Murcia"),
    (14, "EASD de Cartagena", "968124700", [6, 0], "Cartagena (Murcia)"),
    (15, "EA de Pamplona", "948243400", [6, 0, 14], "Pamplona"),
    (15, "EA de Corella", "948780450", [11, 6], "Corella (Navarra)"),
    (16, "EASD de València", "963157200", [6, 7, 14, 13], "www.easdvalencia.com"),
    (16, "EASD de Alcoi", "965541050", [6, 11, 15], "Alcoi (Alicante)"),
    (16, "EASD de Castelló", "964399018", [6, 5, 15], "Castelló de la Plana"),
    (16, "EASD Manises", "961545200", [5, 15], "Manises (Valencia)"),
    (17, "EA de Vitoria", "945181250", [6, 7], "Vitoria-Gasteiz"),
    (17, "EA de Bilbao", "944016750", [6, 0], "Bilbao"),
]

MUSIC_TITLES = """Enseñanzas de Música
-Enseñanzas elementales: cuatro cursos, desde los 8 años.
-Enseñanzas profesionales: seis cursos, prueba de acceso.
  Título profesional de Música; con el Bachillerato se
  obtiene también el título de Bachiller.
-Enseñanzas superiores: cuatro cursos (240 ECTS).
  Título Superior de Música, equivalente a un grado.
  Acceso: Bachillerato y prueba específica de acceso
  (mayores de 19 años sin Bachillerato: prueba de madurez)."""
MUSIC_SPECIALITIES = ["Composición", "Dirección de coro", "Dirección de orquesta", "Interpretación: piano",
                      "Interpretación: cuerda, viento y percusión", "Interpretación: guitarra y flamenco",
                      "Interpretación: canto", "Interpretación: jazz y música moderna", "Musicología",
                      "Pedagogía", "Producción y gestión", "Sonología"]
MUSIC_CENTRES = [  # region, short name, web
    (1, "CSM Manuel Castillo, Sevilla", "http://www.consev.es"),
    (1, "CSM Rafael Orozco, Córdoba", "http://www.csmcordoba.com"),
    (1, "CSM de Málaga", "http://www.conservatoriosuperiormalaga.es"),
    (2, "CSM de Aragón, Zaragoza", "http://www.csma.es"),
    (3, "CSM Eduardo Martínez Torner", "http://www.consmupa.com"),
    (4, "CSM Illes Balears", "http://www.conservatorisuperior.es"),
    (5, "CSM de Canarias", "http://www.csmcanarias.es"),
    (8, "COSCYL, Salamanca", "http://www.coscyl.com"),
    (9, "ESMUC, Barcelona", "http://www.esmuc.cat"),
    (9, "Conservatori del Liceu", "http://www.conservatoriliceu.es"),
    (11, "CSM da Coruña", "http://www.csmcoruna.com"),
    (11, "CSM de Vigo", "http://www.csmvigo.com"),
    (13, "RCSM de Madrid", "http://www.rcsmm.eu"),
    (13, "CS Katarina Gurska", "http://www.katarinagurska.com"),
    (14, "CSM Manuel Massotti, Murcia", "http://www.csmmurcia.com"),
    (15, "CSM de Navarra, Pamplona", "http://www.csmn.es"),
    (16, "CSM Joaquín Rodrigo, Valencia", "http://www.csmvalencia.es"),
    (16, "CSM Óscar Esplá, Alicante", "http://www.csmalicante.es"),
    (17, "Musikene, Donostia", "http://www.musikene.net"),
]

DANCE_TITLES = """Enseñanzas de Danza
-Enseñanzas elementales: cuatro cursos, desde los 8 años.
-Enseñanzas profesionales: seis cursos, prueba de acceso.
-Enseñanzas superiores: cuatro cursos (240 ECTS).
  Título Superior de Danza, equivalente a un grado.
  Acceso: Bachillerato y prueba específica de acceso."""
DANCE_SPECIALITIES = ["-Grado profesional", "Danza clásica", "Danza española", "Danza contemporánea",
                      "Baile flamenco", "-Grado superior", "Pedagogía de la danza", "Coreografía e interpretación"]
DANCE_PLACES = ["-Conservatorios superiores de danza", "Conservatorio Superior de Danza María de Ávila",
                "  Madrid - http://www.csdma.es", "Conservatorio Superior de Danza de Málaga",
                "  Málaga - http://www.csdanzamalaga.com", "Conservatori Superior de Dansa (Institut del Teatre)",
                "  Barcelona - http://www.institutdelteatre.cat", "Conservatorio Superior de Danza de Valencia",
                "  Valencia", "Conservatorio Superior de Danza de Alicante", "  Alicante",
                "-Conservatorios profesionales de danza", "Andalucía: Sevilla, Málaga, Granada, Córdoba, Cádiz",
                "Madrid: Mariemma, Carmen Amaya, Fortea", "Comunitat Valenciana: Valencia, Alicante, Castellón",
                "Galicia: A Coruña, Ourense, Lugo", "Castilla y León: Burgos, León, Valladolid",
                "Murcia, Zaragoza, Oviedo, Palma, Tenerife, Pamplona"]

DRAMA_TITLES = """Enseñanzas de Arte Dramático
-Título Superior de Arte Dramático (equivale a un grado).
  Cuatro cursos (240 ECTS) en escuelas superiores (ESAD).
  Acceso: Bachillerato y prueba específica; mayores de 19
  años sin Bachillerato: prueba de madurez y específica."""
DRAMA_SPECIALITIES = ["Dirección escénica y dramaturgia", "Escenografía", "Interpretación"]
DRAMA_NAMES = [" - especialidades:", "Dirección escénica", "Dramaturgia", "Escenografía", "Interpretación textual",
               "Interpretación gestual", "Interpretación musical", "Interpretación de objetos"]
DRAMA_CENTRES = [  # heading (<= 25, with the dash), telephone, digits, web
    ("-RESAD, Madrid", "915042494", "12347", "http://www.resad.es"),
    ("-Institut del Teatre, BCN", "932273900", "123456", "http://www.institutdelteatre.cat"),
    ("-ESAD de Sevilla", "955622660", "1234", "http://www.esadsevilla.es"),
    ("-ESAD de Málaga", "951298200", "1245", "http://www.esadmalaga.com"),
    ("-ESAD de Córdoba", "957379230", "14", "http://www.esadcordoba.es"),
    ("-ESAD de Asturias, Gijón", "985152010", "14", "http://www.esadasturias.es"),
    ("-ESAD de Castilla y León", "983354520", "1245", "http://www.esadcyl.com"),
    ("-ESAD de Galicia, Vigo", "986491444", "1234", "http://www.esadgalicia.com"),
    ("-ESAD de Extremadura", "927006480", "14", "http://www.esadextremadura.com"),
    ("-ESAD de Illes Balears", "971713005", "145", "http://www.esadib.com"),
    ("-ESAD de Murcia", "968294820", "1245", "http://www.esadmurcia.es"),
    ("-ESAD de Valencia", "961206190", "1457", "http://www.esadvalencia.com"),
    ("-ESAD de Canarias", "922644500", "14", "http://www.eatc.net"),
]


def write_text(name, lines, cell=None):
    with open(os.path.join(OUT, name), "w", encoding="utf-8") as f:
        for l in lines:
            assert len(l) <= 90, (name, l)
            # the arts table keeps 60 bytes of each line after conversion to UTF-8
            assert cell is None or len(l.encode("utf-8")) <= cell, (name, l)
            f.write(l + "\n")


def arts():
    lines = ARTESPLAS_TITLES.split("\n") + ["f1"]
    lines += ["%02d%s" % (s, n) for s, n in enumerate(ARTS_SPECIALITIES)]
    for region, name, phone, specs, address in ARTS_CENTRES:
        assert len(name) <= 22 and len(phone) == 9 and len(specs) <= 5
        pairs = "".join("%02d" % s for s in specs)
        lines.append("%2d%-22s%s %s" % (region, name, phone, pairs))
        lines.append(address)
    lines.append("fin")
    assert len(lines) - (lines.index("f1") + 18) <= 139
    write_text("artesplas.txt", lines, 60)

    lines = MUSIC_TITLES.split("\n") + ["f1"] + MUSIC_SPECIALITIES + ["f2"]
    region = None
    for r, name, web in MUSIC_CENTRES:
        if r != region:
            lines.append("%2d %s" % (r, REGIONS[r - 1][0]))
            region = r
        lines.append("  %s %s" % (name, web))
    write_text("musica.txt", lines, 60)

    write_text("danza.txt", DANCE_TITLES.split("\n") + ["f1"] + DANCE_SPECIALITIES + ["f2"] + DANCE_PLACES, 60)

    lines = DRAMA_TITLES.split("\n") + ["f1"] + DRAMA_SPECIALITIES + ["f2", "Especialidades de cada escuela:"]
    lines += [" " + n for n in DRAMA_NAMES]
    for heading, phone, digits, web in DRAMA_CENTRES:
        assert len(heading) <= 25 and len(phone) == 9
        lines.append("%-25s%s      %s" % (heading, phone, digits))
        lines.append(web)
    write_text("dramatico.txt", lines, 60)

    write_text("master.txt", MASTER.split("\n"))

    rows, subj = [], []
    for k, (text, block) in enumerate(OTHER_STUDIES, start=1):
        assert len(text) <= 55
        rows.append([k, text] + languages(text, width=55))
        for t in block:
            assert t.strip() and len(t) <= 60, t
            subj.append([k, t] + languages(t, width_bytes=60))
    text_columns = ["text"] + ["text " + lang for lang in LANGUAGES]
    tsv("other_studies.tsv", ["number"] + text_columns, rows,
        "Other studies. Line 3 opens the sports centres document; '- 1', '- 2', '- 3' open web pages;\n"
        "a line starting with three blanks does nothing; any other line shows its subject block.",
        directives=["translated"])
    tsv("other_subjects.tsv", ["study"] + text_columns, subj,
        "Subject blocks of other_studies.tsv (a heading starts with -).", directives=["translated"])


if __name__ == "__main__":
    main()
    arts()
