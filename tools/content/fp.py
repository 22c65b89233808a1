#!/usr/bin/env python3
"""Writes the vocational training content (the fp/ sources of content/README.md) into content/fp/.

  python3 tools/content/fp.py [OUTPUT_FOLDER]

Deterministic, no network. Titles, modules and families come from fp_titles.py (the 2015/16
catalogue); towns from fp_places.py; the provinces from content/university/provinces.tsv; the
profession numbers are checked against content/professions/professions.tsv; the Catalan, Galician and
Basque names of the families, family groups and basic families from fp_translations.tsv. Centre names, telephone
numbers (9PP 000 NNN) and the titles each centre teaches are invented here with a fixed seed.
Check the result with fp_check.py and the data compiler.
"""
import os
import random
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import fp_titles as T  # noqa: E402
import fp_places as P  # noqa: E402

# Every Catalan centre carries its comarca as area, and a comarca's code starts with the letter its
# centres have once the program has turned the lu4 lines of letter A into lines of letter 5: 5 for
# Barcelona (45) and the city of Barcelona (4A), 6 Girona, 7 Lleida, 8 Tarragona, 9 Terres de l'Ebre.
# The program finds a comarca's centres by that code (letter + area). (The option --catalan-letters
# of earlier versions is now always on and is accepted for compatibility.)
sys.argv = [a for a in sys.argv if a != "--catalan-letters"]
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "content", "fp")
PROVINCES_TSV = os.path.join(ROOT, "content", "university", "provinces.tsv")
PROFESSIONS_TSV = os.path.join(ROOT, "content", "professions", "professions.tsv")
CATALONIA = ("45", "4A", "46", "47", "48", "49")


def catalan_letter(code):
    """The letter a Catalan centre line has after the program's A -> 5 change."""
    return "5" if code[1] == "A" else code[1]


FAM = {code: dict(number=n, name=name, itin=itin, areas=areas, prof=prof)
       for n, code, name, itin, areas, prof in T.FAMILIES}
ALPH = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"
FAMILY_CODES = "123456789ABCDEFGHIJKLMNOPQ"


def family_code(fam):
    """The code of familias (1-9, A-Q) of a family given by its catalogue code; "0" stays "0"."""
    return "0" if fam == "0" else FAMILY_CODES[FAM[fam]["number"] - 1]
problems = []


def check(text, width, what):
    if len(text) > width:
        problems.append(f"{what}: '{text}' is {len(text)} characters, more than {width}")
    try:
        text.encode("latin-1")
    except UnicodeEncodeError:
        problems.append(f"{what}: '{text}' is not Latin-1")
    return text


# The other languages of the family names (families.tsv, family_groups.tsv, basic_families.tsv):
# fp_translations.tsv holds one row per Castilian name, columns castilian, catVal, galego, euskera.
TRANSLATIONS_TSV = os.path.join(os.path.dirname(os.path.abspath(__file__)), "fp_translations.tsv")
LANGUAGES = ("catVal", "galego", "euskera")
NAME_COLUMNS = ["name"] + [f"name {lang}" for lang in LANGUAGES]


def read_translations(path):
    """-> {Castilian name: (catVal, galego, euskera)}."""
    out, head, file = {}, None, os.path.basename(path)
    if not os.path.exists(path):
        return out
    with open(path, encoding="utf-8") as f:
        for k, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            cells = line.split("\t")
            if head is None:
                head = cells
                if head != ["castilian", *LANGUAGES]:
                    problems.append(f"{file}: the header must be castilian, {', '.join(LANGUAGES)}")
                continue
            if len(cells) != 4 or not all(c.strip() for c in cells):
                problems.append(f"{file} line {k}: needs 4 non-empty cells")
                continue
            if cells[0] in out:
                problems.append(f"{file} line {k}: '{cells[0]}' is there twice")
            out[cells[0]] = tuple(cells[1:])
    return out


HERE = os.path.dirname(os.path.abspath(__file__))
# Family, group and basic-family names (every one must be there); title names; module and job names.
# The last two fill the language columns of the titles and blocks files; a file is marked translated
# for the data compiler once every one of its names has its row.
TRANSLATIONS = read_translations(TRANSLATIONS_TSV)
TITLE_TRANSLATIONS = read_translations(os.path.join(HERE, "fp_title_translations.tsv"))
MODULE_TRANSLATIONS = read_translations(os.path.join(HERE, "fp_module_translations.tsv"))
TRANSLATED = set()
USED = {"title": set(), "module": set()}


def translated(name, width, what, table=None, bytes_count=True):
    """-> [catVal, galego, euskera] of a Castilian name; a leading | (second series) stays in every language.
    Each must fit in width (UTF-8 bytes, or characters when not bytes_count) and be Latin-1."""
    table = TRANSLATIONS if table is None else table
    bar = "|" if name.startswith("|") else ""
    plain = name[len(bar):]
    if plain not in table:
        problems.append(f"{what}: '{plain}' has no row in fp_translations.tsv")
        return [""] * len(LANGUAGES)
    if table is TRANSLATIONS:
        TRANSLATED.add(plain)
    out = []
    for lang, text in zip(LANGUAGES, table[plain]):
        text = bar + text
        size = len(text.encode("utf-8")) if bytes_count else len(text)
        if size > width:
            problems.append(f"{what} ({lang}): '{text}' is {size} {'bytes' if bytes_count else 'characters'}, more than {width}")
        try:
            text.encode("latin-1")
        except UnicodeEncodeError:
            problems.append(f"{what} ({lang}): '{text}' is not Latin-1")
        out.append(text)
    return out


def lower_first(text):
    return text[:1].lower() + text[1:]


def project_languages(name, width, what):
    """-> the three names of a higher title's project module ("Proyecto de " + its name, first letter
    lowered), made from the title's translations as fp.py makes the Castilian one; None for any other
    name. A name longer than width becomes the project of the cycle, as in Castilian."""
    prefix = "Proyecto de "
    if not name.startswith(prefix):
        return None
    title = next((t for t in TITLE_TRANSLATIONS if prefix + lower_first(t) == name), None)
    if title is None:
        return None
    USED["title"].add(title)
    cat, gal, eus = TITLE_TRANSLATIONS[title]
    vowel = lower_first(cat)[:1] in "aeiouàèéíòóúh"
    out = [("Projecte d'" if vowel else "Projecte de ") + lower_first(cat), "Proxecto de " + lower_first(gal),
           "Proiektua: " + lower_first(eus)]
    fallback = MODULE_TRANSLATIONS.get("Proyecto del ciclo formativo")
    out = [text if len(text) <= width or not fallback else fallback[k] for k, text in enumerate(out)]
    for lang, text in zip(LANGUAGES, out):
        check(text, width, f"{what} ({lang})")
    return out


class Languages:
    """The language cells of one file's names: a family name from fp_translations.tsv, any other from the
    titles' or modules' table; complete tells whether every name had its row."""

    def __init__(self, kind):
        self.kind, self.complete = kind, True

    def cells(self, name, width, what, family=False):
        if family:
            return translated(name, width, what)
        table = TITLE_TRANSLATIONS if self.kind == "title" else MODULE_TRANSLATIONS
        if name not in table and self.kind == "module":
            project = project_languages(name, width, what)
            if project:
                return project
        if name not in table:
            self.complete = False
            return [""] * len(LANGUAGES)
        USED[self.kind].add(name)
        return translated(name, width, what, table, bytes_count=False)


def named(name, width, what):
    """-> the Castilian name (checked) followed by its three translations."""
    return [check(name, width, what)] + translated(name, width, what)


def parse(text, with_jobs):
    """-> {family code: [dict(name, jobs, modules)]} in text order."""
    out, fam = {}, None
    for line in text.strip().splitlines():
        line = line.strip()
        if not line:
            continue
        if line.startswith("@"):
            fam = line[1:]
            out.setdefault(fam, [])
            continue
        logse = line.startswith("*")
        parts = [p.strip() for p in line.lstrip("*").split("|")]
        jobs = [j.strip() for j in parts[1].split(";")] if with_jobs else []
        modules = [m.strip() for m in parts[-1].split(";")]
        out[fam].append(dict(name=parts[0], jobs=jobs, modules=modules, family=fam, logse=logse))
    return out


def write(name, header, rows, comment=None, translated=False):
    """Writes one source; translated marks it so for the data compiler (every language cell filled)."""
    with open(os.path.join(OUT, name), "w", encoding="utf-8", newline="\n") as f:
        if translated:
            f.write("#! translated\n")
        if comment:
            for c in comment.splitlines():
                f.write("# " + c + "\n")
        f.write("\t".join(header) + "\n")
        for r in rows:
            f.write("\t".join("" if v is None else str(v) for v in r) + "\n")


def words(values):
    return " ".join(str(v) for v in values)


# ---------------------------------------------------------------------------------------------
# Families and groups
# ---------------------------------------------------------------------------------------------
HIGHER_GROUPS = [
    (1, ["ADG", "COM", "HOT"], "Administración, Comercio y Turismo"),
    (2, ["IFC", "IMS", "ARG"], "Informática, Imagen y Comunicación"),
    (3, ["SAN", "SSC", "IMP"], "Salud y Servicios a las Personas"),
    (4, ["FME", "ELE", "TMV"], "Industria, Electricidad y Vehículos"),
    (5, ["EOC", "IMA", "ENA"], "Construcción, Instalaciones y Energía"),
    (6, ["SEA", "QUI", "VIC"], "Medio Ambiente, Química, Vidrio y otras"),
    (7, ["AGA", "INA", "MAP"], "Agraria, Alimentación y Mar"),
    (8, ["MAM", "TCP"], "Madera y Textil"),
]
HIGHER_BAR = ["ART", "AFD"]   # listed only under group 6
MIDDLE_GROUPS = [
    (1, ["ADG", "COM", "HOT"], "Administración, Comercio y Turismo"),
    (2, ["IFC", "IMS", "ARG"], "Informática, Imagen y Comunicación"),
    (3, ["SAN", "SSC", "IMP"], "Salud y Servicios a las Personas"),
    (4, ["FME", "ELE", "TMV"], "Industria, Electricidad y Vehículos"),
    (5, ["EOC", "IMA", "IEX"], "Construcción, Instalaciones y Minería"),
    (6, ["SEA", "QUI"], "Emergencias, Química y otras familias"),
    (7, ["AGA", "INA", "MAP"], "Agraria, Alimentación y Mar"),
    (8, ["MAM", "TCP"], "Madera y Textil"),
]
MIDDLE_BAR = ["VIC", "AFD"]

REQUIREMENTS = [
    "Título de Bachiller o equivalente",                       # 1
    "Título de Técnico (grado medio) y plaza en la admisión",  # 2
    "Título de Técnico Superior o Técnico Especialista",       # 3
    "Título universitario o equivalente",                      # 4
    "COU o segundo de Bachillerato experimental superado",     # 5
    "Prueba de acceso a grado superior (19 años en el año)",   # 6
    "Prueba de acceso con 18 años y título de Técnico afín",   # 7
    "Prueba de acceso a la universidad para mayores de 25",    # 8
    "Curso de acceso a grado superior superado",               # 9
    "Se recomienda Bachillerato de Ciencias",                  # 10
    "Se recomienda Bachillerato de Humanidades o CC.SS.",  # 11
    "Se recomienda Bachillerato de Artes",                     # 12
    "Conviene una buena condición física",                     # 13
    "Aptitud física para la navegación (certificado médico)",  # 14
    "Reserva de plazas: discapacidad y deportistas de élite",  # 15
    "Se puede cursar también a distancia en algunas regiones",  # 16
    "Dos cursos (2000 horas), con prácticas en empresa",       # 17
]

# Items of guidance/gm_questions.tsv that recommend the titles of a family (items 1-4 of the
# minimal set: office work, computers, networks, outdoors).
# The statements of the intermediate questionnaire (lines of guidance/gm_questions.tsv) that recommend
# each intermediate title, at most three; every statement must recommend at least one title.
GM_QUESTIONS = {
    "Gestión Administrativa": [1, 2], "Actividades Comerciales": [3, 4],
    "Sistemas Microinformáticos y Redes": [5, 6, 8], "Instalaciones de Telecomunicaciones": [6],
    "Vídeo Disc-jockey y Sonido": [7, 27], "Cuidados Auxiliares de Enfermería": [9, 12],
    "Emergencias Sanitarias": [10], "Farmacia y Parafarmacia": [11],
    "Atención a Personas en Situación de Dependencia": [12], "Carrocería": [13],
    "Electromecánica de Vehículos Automóviles": [13], "Electromecánica de Maquinaria": [13, 16],
    "Mecanizado": [14], "Conformado por Moldeo de Metales y Polímeros": [14], "Soldadura y Calderería": [15],
    "Mantenimiento Electromecánico": [16], "Mantenimiento de Material Rodante Ferroviario": [16],
    "Instalaciones Eléctricas y Automáticas": [17, 18, 20], "Instalaciones de Producción de Calor": [18, 19],
    "Instalaciones Frigoríficas y de Climatización": [19], "Cocina y Gastronomía": [21],
    "Servicios en Restauración": [22, 3], "Panadería, Repostería y Confitería": [23],
    "Aceites de Oliva y Vinos": [24], "Elaboración de Productos Alimenticios": [24],
    "Peluquería y Cosmética Capilar": [25], "Estética y Belleza": [26], "Impresión Gráfica": [28],
    "Preimpresión Digital": [28], "Postimpresión y Acabados Gráficos": [28],
    "Producción Agroecológica": [29], "Producción Agropecuaria": [29, 31], "Jardinería y Floristería": [29, 30],
    "Aprovechamiento y Conservación del Medio Natural": [30], "Navegación y Pesca de Litoral": [32],
    "Cultivos Acuícolas": [32], "Mantenimiento y Control de Maquinaria de Buques y Embarc.": [32, 16],
    "Construcción": [33], "Obras de Interior, Decoración y Rehabilitación": [33], "Carpintería y Mueble": [34],
    "Instalación y Amueblamiento": [34], "Confección y Moda": [35], "Calzado y Complementos de Moda": [35],
    "Operaciones de Laboratorio": [36], "Planta Química": [36], "Emergencias y Protección Civil": [10, 40],
    "Conducción de Act. Físico-Deportivas en el Medio Natural": [37, 38, 39],
    "Operaciones Subacuáticas e Hiperbáricas": [32],
}

# Professions (lines of professions/professions.tsv, numbers 1-150) for some titles; the others take
# their family's list.
TITLE_PROFESSIONS = {
    "Anatomía Patológica y Citodiagnóstico": [13, 21, 1], "Audiología Protésica": [19, 7],
    "Documentación y Administración Sanitarias": [18, 59], "Higiene Bucodental": [15, 5],
    "Imagen para el Diagnóstico y Medicina Nuclear": [14, 1], "Laboratorio Clínico y Biomédico": [13, 25, 21],
    "Ortoprótesis y Productos de Apoyo": [8, 3], "Prótesis Dentales": [17, 5], "Radioterapia y Dosimetría": [14, 23],
    "Dietética": [10, 2], "Salud Ambiental": [143, 21], "Óptica de Anteojería": [6],
    "Cuidados Auxiliares de Enfermería": [11, 2], "Emergencias Sanitarias": [12, 72], "Farmacia y Parafarmacia": [16, 4],
    "Laboratorio": [13, 22],
    "Administración de Sistemas Informáticos en Red": [44, 43, 48], "Desarrollo de Aplicaciones Multiplataforma": [42, 41, 46],
    "Desarrollo de Aplicaciones Web": [47, 42, 49], "Sistemas Microinformáticos y Redes": [45, 44],
    "Educación Infantil": [86, 81], "Integración Social": [90, 88, 89], "Mediación Comunicativa": [104, 93],
    "Interpretación de la Lengua de Signos": [104, 103], "Animación Sociocultural y Turística": [92, 89],
    "Promoción de Igualdad de Género": [89, 88], "Atención a Personas en Situación de Dependencia": [91, 11],
    "Asistencia a la Dirección": [60, 59], "Secretariado": [60, 61], "Administración y Finanzas": [59, 54, 55, 56, 58],
    "Gestión Administrativa": [61, 59, 62],
    "Marketing y Publicidad": [108, 109, 110], "Comercio Internacional": [51, 103], "Transporte y Logística": [51],
    "Animaciones 3D, Juegos y Entornos Interactivos": [117, 46, 122], "Sonido para Audiovisuales y Espectáculos": [114],
    "Iluminación, Captación y Tratamiento de Imagen": [112, 113], "Vídeo Disc-jockey y Sonido": [114, 111],
    "Laboratorio de Imagen": [112], "Producción de Audiovisuales y Espectáculos": [115, 107],
    "Gestión Forestal y del Medio Natural": [144, 36], "Paisajismo y Medio Rural": [141, 35],
    "Ganadería y Asistencia en Sanidad Animal": [148, 147, 140], "Jardinería y Floristería": [141],
    "Aprovechamiento y Conservación del Medio Natural": [144], "Educación y Control Ambiental": [146, 143],
    "Coordinación de Emergencias y Protección Civil": [72, 75], "Prevención de Riesgos Profesionales": [75],
    "Emergencias y Protección Civil": [72], "Química y Salud Ambiental": [145, 143],
    "Transporte Marítimo y Pesca de Altura": [150, 149], "Navegación y Pesca de Litoral": [149],
    "Mantenimiento Aeromecánico": [32], "Mantenimiento de Aviónica": [32, 39],
    "Animación de Actividades Físicas y Deportivas": [134, 133, 138, 136],
    "Conducción de Actividades Físico-Deportivas en Medio Natural": [137, 134],
    "Diseño y Amueblamiento": [124, 126], "Patronaje y Moda": [125],
    "Artista Fallero y Construcción de Escenografías": [123, 122],
}


# Abbreviations for the 43 columns of the titles by itinerary, tried in this order.
# The words shortened, in this order, in a title name longer than the itinerary list's 43 columns, in
# Catalan/Valencian, Galician and Basque.
SHORT_WORDS_LANGUAGES = (
    [("Activitats", "Act."), ("Programació", "Prog."), ("Producció", "Prod."), ("Organització", "Org."),
     ("Sistemes", "Sist."), ("Telecomunicacions", "Telecom."), ("Instal·lacions", "Inst."), ("Manteniment", "Mant."),
     ("Fabricació", "Fabric."), ("Desenvolupament", "Desenv."), ("Publicacions", "Public."), ("Construcció", "Constr."),
     ("Comunicació", "Comunic."), ("Embarcacions", "Embarc."), ("Automàtics", "Autom."), ("Eficiència", "Efic."),
     ("Energètica", "Energ."), (" i de ", " i ")],
    [("Actividades", "Act."), ("Programación", "Prog."), ("Produción", "Prod."), ("Organización", "Org."),
     ("Sistemas", "Sist."), ("Telecomunicacións", "Telecom."), ("Instalacións", "Inst."), ("Mantemento", "Mant."),
     ("Fabricación", "Fabric."), ("Desenvolvemento", "Desenv."), ("Publicacións", "Public."), ("Construción", "Constr."),
     ("Comunicación", "Comunic."), ("Embarcacións", "Embarc."), ("Automáticos", "Autom."), ("Eficiencia", "Efic."),
     ("Enerxética", "Enerx."), (" e de ", " e ")],
    [("Jarduera", "Jard."), ("Programazioa", "Prog."), ("Ekoizpena", "Ekoiz."), ("Antolaketa", "Antol."),
     ("Sistema", "Sist."), ("Telekomunikazio", "Telekom."), ("Instalazio", "Inst."), ("Mantentzea", "Mant."),
     ("Fabrikazioa", "Fabrik."), ("Garapena", "Gar."), ("Argitalpen", "Argit."), ("Eraikuntza", "Eraik."),
     ("Komunikazio", "Komunik."), ("Eraginkortasuna", "Eragink."), ("Energia", "Energ.")],
)


def shortened(name, short_words, width=43):
    """-> the name shortened word by word to width characters, then cut with a full stop."""
    if not name:
        return ""
    for word, short in short_words:
        if len(name) <= width:
            break
        # Whole words only: a Basque word with a suffix (Ekoizpenaren) is not cut in its middle.
        name = re.sub(r"(?<!\w)" + re.escape(word) + r"(?!\w)", short, name, count=1)
    if len(name) > width:
        name = name[:width - 1].rstrip(" ,.") + "."
    return name


SHORT_WORDS = [("Actividades", "Act."), ("Programación", "Prog."), ("Producción", "Prod."), ("Organización", "Org."),
               ("Sistemas", "Sist."), ("Telecomunicaciones", "Telecom."), ("Instalaciones", "Inst."),
               ("Mantenimiento", "Mant."), ("Fabricación", "Fabric."), ("Desarrollo", "Des."), ("Publicaciones", "Public."),
               ("Construcción", "Constr."), ("Comunicación", "Comunic."), ("Embarcaciones", "Embarc."),
               ("Automáticos", "Autom."), ("Eficiencia", "Efic."), ("Energética", "Energ."), (" y de ", " y "),
               ("Empresas", "Emp."), ("Agropecuarias", "Agrop."), ("Audiovisuales", "Audiovis."),
               ("Espectáculos", "Espect."), ("Proyectos", "Proy."), ("Diagnóstico", "Diagn.")]


def bach_requirement(itin):
    for d in itin:
        if d in "245":
            return 10
        if d in "13":
            return 11
        if d == "7":
            return 12
    return 10


# The LOGSE titles kept, by (grade, name): (decree, hours).
LOGSE_KEPT = {(g, n): (d, h) for g, n, d, h, successor in T.LOGSE if successor is None}


def logse_rows(htitles, mtitles):
    """Rows of logse_titles.tsv; checks that a replaced LOGSE title is left out and its successor is in."""
    names = {"higher": {t["name"] for t in htitles}, "middle": {t["name"] for t in mtitles}}
    rows = []
    for grade, name, decree, hours, successor in T.LOGSE:
        kept = (grade, name) in LOGSE_KEPT
        if kept and name not in names[grade]:
            problems.append(f"LOGSE {name}: still offered, but not in the {grade} titles")
        if successor and successor[0] not in names[grade]:
            problems.append(f"LOGSE {name}: its successor {successor[0]} is not in the {grade} titles")
        rows.append([grade, check(name, 60, "LOGSE title"), decree, hours or "",
                     successor[0] if successor else "-", successor[1] if successor else ""])
    return rows


def title_lines(grade):
    """-> (rows of the titles file, blocks, titles in line order with their line numbers)."""
    higher = grade == "higher"
    data = parse(T.HIGHER, False) if higher else parse(T.MIDDLE, True)
    groups, bar = (HIGHER_GROUPS, HIGHER_BAR) if higher else (MIDDLE_GROUPS, MIDDLE_BAR)
    order = [f for _, fams, _ in groups for f in fams]
    order = sorted(order, key=lambda f: FAM[f]["number"]) + bar
    assert set(order) == set(data), (grade, set(order) ^ set(data))
    rows, blocks, titles = [], [], []
    letter = "S" if higher else "M"
    for fam in order:
        f = FAM[fam]
        head = ("|" if fam in bar else "") + f["name"]
        rows.append(["family", fam, check(head, 59, "family name")] + [""] * 5)
        for k, t in enumerate(data[fam], 1):
            code = f"{fam}{letter}{k:02d}"
            line = len(rows) + 1
            name = check(t["name"], 60, "title")
            prof = (TITLE_PROFESSIONS.get(t["name"]) or f["prof"])[: 6 if higher else 3]
            for pr in prof:
                if pr not in PROFESSIONS:
                    problems.append(f"{t['name']}: profession {pr} is not in professions/professions.tsv")
            if higher:
                req = [1, 2, 3, 4, 5, 6, 7, 8, 9, bach_requirement(f["itin"])]
                if fam == "AFD":
                    req.append(13)
                if fam == "MAP" and "Transporte" in t["name"]:
                    req.append(14)
                req += [15, 17]
                rows.append(["title", code, name, words(f["areas"][:4]), words(req[:13]), words(prof), f["number"], ""])
            else:
                rows.append(["title", code, name, "", "", words(prof), f["number"], words(GM_QUESTIONS.get(t["name"], []))])
            modules = list(t["modules"])
            logse = LOGSE_KEPT.get((grade, t["name"]))
            if t["logse"] != bool(logse):
                problems.append(f"{t['name']}: a LOGSE title is marked '*' and is in LOGSE with no replacement, and only then")
            if logse:
                # The LOGSE cycles have FOL and FCT (named so) and neither EIE nor a project.
                modules += ["Formación y orientación laboral", "Formación en centro de trabajo",
                            f"Título LOGSE ({logse[0]}), {logse[1]} horas"]
            else:
                if higher:
                    project = "Proyecto de " + t["name"][0].lower() + t["name"][1:]
                    modules.append(project if len(project) <= 60 else "Proyecto del ciclo formativo")
                modules += ["Formación y orientación laboral", "Empresa e iniciativa emprendedora",
                            "Formación en centros de trabajo"]
            for m in modules:
                check(m, 60, f"module of {t['name']}")
            if len(modules) > (25 if higher else 20):
                problems.append(f"{t['name']}: {len(modules)} modules")
            for j in t["jobs"]:
                check(j, 60, f"job of {t['name']}")
            if len(t["jobs"]) > 5:
                problems.append(f"{t['name']}: more than 5 jobs")
            blocks.append((code, t["jobs"], modules))
            titles.append(dict(code=code, line=line, family=fam, name=t["name"]))
    return rows, blocks, titles


def profession_numbers():
    numbers = set()
    with open(PROFESSIONS_TSV, encoding="utf-8") as f:
        for line in f:
            first = line.split("\t")[0]
            if first.isdigit():
                numbers.add(int(first))
    return numbers


PROFESSIONS = profession_numbers()


def main():
    os.makedirs(OUT, exist_ok=True)
    write("families.tsv", ["number"] + NAME_COLUMNS, [[n] + named(name, 59, "family") for n, _, name, *_ in T.FAMILIES],
          "The 26 professional families; line n of familias has the code 1-9, A-Q of family n.", True)

    hrows, hblocks, htitles = title_lines("higher")
    mrows, mblocks, mtitles = title_lines("middle")
    def title_languages(r, lang):
        family = r[0] == "family"
        return lang.cells(r[2], 59 if family else 60, "family name" if family else "title", family)

    hlang, mlang = Languages("title"), Languages("title")
    hcells = [r[:7] + title_languages(r, hlang) for r in hrows]
    mcells = [[r[0], r[1], r[2], r[5], r[6], r[7]] + title_languages(r, mlang) for r in mrows]
    write("higher_titles.tsv", ["kind", "code", "name", "itineraries", "requirements", "professions", "family"]
          + NAME_COLUMNS[1:], hcells,
          "Técnico Superior titles under their family heads (line k of fp is row k). Heads starting with |\n"
          "are listed only under family group 6. itineraries = interest areas 1-13; requirements = lines of\n"
          "requirements.tsv; professions = lines 1-150 of professions/professions.tsv; family 1-26.", hlang.complete)
    write("middle_titles.tsv", ["kind", "code", "name", "professions", "family", "questions"] + NAME_COLUMNS[1:],
          mcells,
          "Técnico (grado medio) titles under their family heads (line k of fp2 is row k).\n"
          "questions = items of guidance/gm_questions.tsv (1-4, those of the minimal set).", mlang.complete)
    text_columns = ["text"] + [f"text {lang}" for lang in LANGUAGES]
    hblang, mblang = Languages("module"), Languages("module")
    write("higher_blocks.tsv", ["title"] + text_columns,
          [[c, m] + hblang.cells(m, 60, "module") for c, _, ms in hblocks for m in ms],
          "Modules of every higher-grade title (entries 1-25 of its asignafp block, in row order).", hblang.complete)
    write("middle_blocks.tsv", ["title", "kind"] + text_columns,
          [[c, "job", j] + mblang.cells(j, 60, "job") for c, js, ms in mblocks for j in js]
          + [[c, "module", m] + mblang.cells(m, 60, "module") for c, js, ms in mblocks for m in ms],
          "Jobs (entries 1-5) and modules (entries 6-25) of every intermediate-grade title.", mblang.complete)

    groups = []
    for grade, gs, bar in (("middle", MIDDLE_GROUPS, MIDDLE_BAR), ("higher", HIGHER_GROUPS, HIGHER_BAR)):
        for n, fams, name in gs:
            groups.append([grade, n, words(fams)] + named(name, 54, "group"))
    write("family_groups.tsv", ["grade", "number", "families"] + NAME_COLUMNS, groups,
          "Eight family groups per grade (families = codes of family heads of that grade's titles file).\n"
          "Group 6 names 2 (middle) or 3 (higher) families and then lists every | head.", True)

    rlang = Languages("module")
    write("requirements.tsv", ["number", "text"] + [f"text {lang}" for lang in LANGUAGES],
          [[k, check(t, 55, "requirement")] + rlang.cells(t, 55, "requirement") for k, t in enumerate(REQUIREMENTS, 1)],
          "Access requirement lines of the higher-grade titles (reqfp).", rlang.complete)

    itin = []
    for t in htitles:
        name = t["name"]
        for word, short in SHORT_WORDS:
            if len(name) <= 43:
                break
            name = name.replace(word, short, 1)
        if len(name) > 43:
            name = name[:42].rstrip(" ,.") + "."
        shorts = [shortened(text, words) for text, words in zip(TITLE_TRANSLATIONS.get(t["name"], ("", "", "")),
                                                                 SHORT_WORDS_LANGUAGES)]
        for lang, text in zip(LANGUAGES, shorts):
            check(text, 43, f"itinerary title ({lang})")
        itin.append([FAM[t["family"]]["itin"], check(name, 43, "itinerary title")] + shorts)
    write("itinerary_titles.tsv", ["itineraries", "name"] + NAME_COLUMNS[1:], itin,
          "Higher-grade titles by Bachillerato itinerary (fps): 1 Humanidades, 2 Ciencias, 3 Ciencias\n"
          "Sociales, 4 Ciencias y Tecnología, 5 Ciencias de la Salud, 7 Artes.", all(all(r[2:]) for r in itin))

    write("logse_titles.tsv", ["grade", "name", "decree", "hours", "replaced by", "its decree"],
          logse_rows(htitles, mtitles),
          "LOGSE titles and the LOE title that replaced each one (its decree repeals the LOGSE decree); '-':\n"
          "no LOE title had replaced it by 2015/16, so it is still offered and is one of the titles (its\n"
          "subjects end with the line 'Título LOGSE (decree), hours horas').")

    # Basic titles
    write("basic_families.tsv", ["number", "code"] + NAME_COLUMNS,
          [[n, "".join(family_code(f) for f in fams)] + named(name, 56, "basic family")
           for n, fams, name in T.BASIC_FAMILIES],
          "The nine entries of the basic grade (fpba lines 1-9); code 0 opens the search by place, any other\n"
          "code is made of the codes of familias (families.tsv) of the professional families it gathers.", True)
    brows, bblocks, btitles = [], [], []
    blang, bblang = Languages("title"), Languages("module")
    letters = "".join(family_code(f) for _, fams, _ in T.BASIC_FAMILIES for f in fams)
    k = 0
    common = ["Comunicación y sociedad I", "Comunicación y sociedad II", "Ciencias aplicadas I", "Ciencias aplicadas II"]
    for fam, heading, titles in T.BASIC:
        letter = family_code(fam)
        assert letter in letters, fam
        assert heading == FAM[fam]["name"], heading
        brows.append(["heading", "FPBH" + letter, letter, check(heading, 58, "basic heading")]
                     + blang.cells(heading, 58, "basic heading", True))
        for name, jobs, modules in titles:
            k += 1
            code = f"FPB{k:02d}"
            brows.append(["title", code, letter, check(name, 58, "basic title")] + blang.cells(name, 58, "basic title"))
            mods = modules + common + ["Formación en centros de trabajo"]
            for x in jobs + mods:
                check(x, 60, "basic block")
            bblocks.append((code, jobs[:5], mods[:20]))
            btitles.append(dict(code=code, letter=letter, name=name))
    write("basic_titles.tsv", ["kind", "code", "letter"] + NAME_COLUMNS, brows,
          "FP Básica titles (2014 and 2015 catalogues) with a heading per professional family; letter = the\n"
          "code of the title's professional family in familias (families.tsv: 1-9, A-Q).", blang.complete)
    write("basic_blocks.tsv", ["title", "kind"] + text_columns,
          [[c, "job", j] + bblang.cells(j, 60, "job") for c, js, ms in bblocks for j in js]
          + [[c, "module", m] + bblang.cells(m, 60, "module") for c, js, ms in bblocks for m in ms],
          "Jobs and modules of the basic titles.", bblang.complete)

    areas_and_centres(htitles, mtitles, btitles)

    for name in TRANSLATIONS:
        if name not in TRANSLATED:
            problems.append(f"fp_translations.tsv: '{name}' is used by no family name")
    for kind, table, file in (("title", TITLE_TRANSLATIONS, "fp_title_translations.tsv"),
                              ("module", MODULE_TRANSLATIONS, "fp_module_translations.tsv")):
        for name in table:
            if name not in USED[kind]:
                problems.append(f"{file}: '{name}' is used by no {kind}")
    if problems:
        print("\n".join(problems))
        sys.exit(1)
    print(f"families 26, higher titles {len(htitles)}, middle titles {len(mtitles)}, basic titles {len(btitles)}")


# ---------------------------------------------------------------------------------------------
# Areas and centres
# ---------------------------------------------------------------------------------------------
PATRONS = [
    "Ramón y Cajal", "Severo Ochoa", "Isaac Peral", "Juan de la Cierva", "Clara Campoamor", "María Moliner",
    "Gregorio Marañón", "Torres Quevedo", "Margarita Salas", "Marie Curie", "Galileo", "Leonardo da Vinci",
    "Miguel Servet", "Jorge Juan", "Luis Vives", "Cervantes", "Quevedo", "Lope de Vega", "Calderón",
    "Bécquer", "Machado", "Gabriela Mistral", "Rosa Chacel", "Concepción Arenal", "Emilia Pardo Bazán",
    "Goya", "Velázquez", "Murillo", "Sorolla", "Zurbarán", "Albéniz", "Falla", "Granados", "Elcano",
    "Colón", "Santiago Apóstol", "San Isidro", "Santa Teresa", "Alfonso X", "Jaime I", "Carlos III",
    "Jovellanos", "Feijoo", "Valle-Inclán", "Unamuno", "Azorín", "Pío Baroja", "Mariana Pineda",
    "Victoria Kent", "Agustina de Aragón", "Ortega y Gasset", "Blas de Otero", "Gloria Fuertes",
    "Carmen Martín Gaite", "Jorge Guillén", "Vicente Aleixandre", "Dámaso Alonso", "Rafael Alberti",
    "Luis Cernuda", "Pedro Salinas", "León Felipe", "Manuel de Falla", "Fernando de Rojas",
    "Juan de Herrera", "Juan de Mairena", "Arcipreste de Hita", "Fray Luis de León", "Nebrija",
    "Padre Isla", "Diego de Siloé", "Martínez Montañés", "Ibn Jaldún", "Averroes", "Maimónides",
]
PLACE_NAMES = [
    "Politécnico", "Río Verde", "La Vega", "Las Encinas", "El Olivar", "Los Álamos", "La Ribera", "El Pinar",
    "Sierra Sur", "Valle del Sol", "Las Acacias", "La Fuente", "El Mirador", "Puerta del Mar", "Los Llanos",
    "La Estación", "El Castillo", "Tierra Llana", "La Campiña", "Monte Alto", "Fuente Nueva", "San José",
    "La Paz", "El Portillo", "Los Molinos", "La Alameda", "Las Lomas", "El Prado", "Ciudad Jardín", "Alto Llano",
]
CATALAN_NAMES = [
    "Pau Casals", "Joan Miró", "Mercè Rodoreda", "Narcís Monturiol", "Antoni Gaudí", "Ramon Llull",
    "Salvador Espriu", "Pompeu Fabra", "Joan Oró", "Montserrat Roig", "Jaume Balmes", "Ausiàs March",
    "Verdaguer", "Joan Brossa", "Aurèlia Capmany", "Rubió i Ors", "Escola Treball", "Les Vinyes",
    "La Ribera", "Can Puig", "El Turó", "La Serra", "Vall d'Hebron", "Mar Blava", "Terra Roja", "Dr. Puigvert",
    "Francesc Macià", "Lluís Companys", "Marta Mata", "Josep Pla", "Rosa Sensat", "Ildefons Cerdà",
    "Martí i Pol", "Joan Maragall", "Caterina Albert", "Jacint Verdaguer", "Gabriel Ferrater",
    "Santiago Rusiñol", "Isaac Albéniz", "Enric Granados", "Frederic Mompou", "Pere Calders", "Maria Rúbies",
    "Antoni Tàpies", "Joan Fuster", "Can Vilumara", "Els Til·lers", "La Mercè", "Sant Jordi", "El Cim",
    "Torre del Palau", "Can Planas", "Mare Nostrum", "La Bastida", "Ribera Baixa", "El Sui", "Can Jofresa",
]
GALICIAN_NAMES = ["Rosalía de Castro", "Castelao", "Curros Enríquez", "Otero Pedrayo", "Álvaro Cunqueiro",
                  "Manuel Murguía", "Eduardo Pondal", "Ramón Piñeiro", "Sofía Novoa", "Terra de Lemos",
                  "As Mariñas", "Fontexería", "Río Miño", "Lagoa", "Ponte Vella", "Monte da Vila"]
BASQUE_NAMES = ["Txurdinaga", "Uribarri", "Elorrieta", "Mendizabala", "Zubiri", "Lauaxeta", "Txorierri",
                "Armeria Eskola", "Usurbil", "Easo", "Bidebieta", "Zulaibar", "Aretxabaleta", "Ibaiondo",
                "Errekamari", "Lezo"]

# How often a family is taught (relative); MAP only in coastal provinces, VIC, IEX and ART in a few.
FAMILY_WEIGHT = {"ADG": 10, "IFC": 9, "SAN": 9, "ELE": 7, "TMV": 7, "COM": 6, "HOT": 6, "SSC": 6, "IMP": 5,
                 "FME": 5, "IMA": 4, "AFD": 3, "AGA": 3, "EOC": 2, "IMS": 2, "QUI": 2, "INA": 2, "ARG": 1.2,
                 "MAM": 1.2, "TCP": 1, "SEA": 1.2, "ENA": 1.2, "MAP": 2, "VIC": 1, "IEX": 1, "ART": 1}
COASTAL = set("37 38 3A 3B 3G 3D 1I 1J 1K 11 2E 36 3J 45 4A 46 48 49 15 18 1B 2H 2A 2B 2C 2I 42 43 41".split())
ONLY_IN = {"VIC": {"2B", "2C", "1B", "3D", "26", "45", "2H"}, "IEX": {"1I", "13", "17", "2K", "19", "3G", "2H", "15"},
           "ART": {"2C", "2A", "2B", "28", "45", "4A"}}


def province_rows():
    rows = []
    with open(PROVINCES_TSV, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            rows.append(line.split("\t"))
    head = rows[0]
    return [dict(zip(head, r)) for r in rows[1:]]


def areas():
    """Writes comarcas.tsv and zones.tsv; returns {comarca number or district name: area character}."""
    rows, codes = [], {}
    letter = {}
    for code in CATALONIA:
        for t in P.PROVINCES[code][2]:
            if ":" in t:
                n, first = int(t.split(":")[1]), catalan_letter(code)
                if letter.setdefault(n, first) != first:
                    problems.append(f"comarca {n} has towns in provinces of letters {letter[n]} and {first}")
    for n, name in enumerate(P.COMARCAS, 1):
        if n not in letter:
            problems.append(f"comarca {n} {name} has no town")
        rows.append([n, letter.get(n, "5") + ALPH[n - 1], check(name, 20, "comarca")])
        codes[n] = ALPH[n - 1]
    k = 41
    districts = [full for _, full in P.BARCELONES_TOWNS] + [P.BARCELONES_HEADING] + P.BARCELONA_DISTRICTS
    for name in districts:
        k += 1
        rows.append([k, "5" + ALPH[k - 1], check(name, 30, "district")])
        codes[name] = ALPH[k - 1]
    write("comarcas.tsv", ["number", "code", "name"], rows,
          "The 41 comarcas of the Catalonia map (numbering of content/maps/comarca_names.tsv), then from 42\n"
          "the entries of comarca 37 Barcelonès: four towns, a heading (list position 4, not selectable)\n"
          "and the ten districts of Barcelona. The first character is the letter of the comarca's centres\n"
          "(5 Barcelona, also for the A lines of the city, 6 Girona, 7 Lleida, 8 Tarragona, 9 Terres de\n"
          "l'Ebre); centres of lu4 carry the second character as their area.")
    zrows = []
    for z, name, towns, more in P.MADRID_ZONES:
        zrows.append([z, "8" + ALPH[z - 1], check(name, 25, "zone")])
        if more:
            zrows.append([z, "8" + ALPH[z - 1], check(more, 25, "zone")])
    write("zones.tsv", ["zone", "code", "name"], zrows,
          "The 28 zones of the Madrid map (numbering of content/maps/zone_names.tsv); a second line names\n"
          "more towns or districts of the zone. Madrid centres carry the second character of the zone code.")
    return codes


def areas_and_centres(htitles, mtitles, btitles):
    codes = areas()
    rng = random.Random(201516)
    provinces = province_rows()
    position = {}
    table = "37 38 39 3A 3B 3C 3G 3D 3E 3F 16 1I 1J 1K 11 2E 36 3J 14 21 24 2D 26 27 12 13 17 1A 1D 1E 1F 1G 1H 45 4A 46 47 48 49 2K 2L 15 18 19 1B 2J 28 2H 29 2A 2B 2C 33 2I 42 43 41 44 22 25 23 2G 31 32".split()
    for i, c in enumerate(table):
        position[c] = i + 2
    long_names = {"1J", "2H", "2G", "3G", "3E", "41", "45", "4A"}
    missing = [p["code"] for p in provinces if p["code"] not in P.PROVINCES]
    assert not missing, missing

    def sort_key(p):
        c = p["code"]
        lst = c[0]
        # lu2: Madrid first, then Guadalajara (2D), then the others
        first = 0 if c == "28" else 1 if c == "2D" else 2
        return (lst, first if lst == "2" else 0, position[c])

    by_family = {}
    for grade, titles in (("higher", htitles), ("middle", mtitles)):
        for t in titles:
            by_family.setdefault((grade, t["family"]), []).append(t)
    phone_count = {}
    centres = []
    used_names = {}

    def centre_name(code, town, district):
        for _ in range(200):
            r = rng.random()
            if code in CATALONIA:
                base = "Institut " + rng.choice(CATALAN_NAMES)
            elif code in ("15", "18", "19", "1B"):
                base = ("CIFP " if r < 0.15 else "IES ") + rng.choice(GALICIAN_NAMES + PATRONS[:20])
            elif code in ("33", "2I", "42"):
                base = ("CIFP " if r < 0.3 else "IES ") + rng.choice(BASQUE_NAMES)
            else:
                if r < 0.1:
                    base = "CIFP " + rng.choice(PLACE_NAMES[:12] + PATRONS[:12])
                elif r < 0.2:
                    base = "Centro FP " + rng.choice(["San José", "Santa Ana", "La Salle", "Virgen del Mar", "San Juan",
                                                      "Los Pinos", "Nazaret", "San Pablo", "Santo Tomás", "Maristas"])
                else:
                    base = "IES " + rng.choice(PATRONS + PLACE_NAMES)
            key = (code, town, district, base)
            if key not in used_names:
                used_names[key] = True
                return base
        raise RuntimeError("no name left for " + town)

    def pick_titles(grade, code, count_families):
        fams = [f for f, w in FAMILY_WEIGHT.items() if (grade, f) in by_family
                and (f != "MAP" or code in COASTAL) and (f not in ONLY_IN or code in ONLY_IN[f])]
        weights = [FAMILY_WEIGHT[f] for f in fams]
        chosen = []
        while len(chosen) < min(count_families, len(fams)):
            f = rng.choices(fams, weights)[0]
            if f not in chosen:
                chosen.append(f)
        out = []
        for f in chosen:
            ts = by_family[(grade, f)]
            n = min(len(ts), rng.choice([1, 1, 2, 2, 3]))
            got = []
            while len(got) < n:
                t = rng.choice(ts)
                if t not in got:
                    got.append(t)
            out += [t["code"] for t in got]
        return out[:25]

    for p in sorted(provinces, key=sort_key):
        code = p["code"]
        prefix, pop, towns = P.PROVINCES[code]
        n = max(6, round(pop / 26))
        places = []   # (town, district or None, area character or '')
        if code == "28":
            weights = {z: (23 if z <= 5 else 6 if z in (6, 7, 13, 14, 15, 16, 18, 20, 26) else 3) for z, *_ in P.MADRID_ZONES}
            for z, name, ztowns, more in P.MADRID_ZONES:
                share = max(1, round(n * weights[z] / sum(weights.values())))
                for i in range(share):
                    town, district = ztowns[i % len(ztowns)] if i < len(ztowns) else rng.choice(ztowns)
                    places.append((town, district, ALPH[z - 1]))
        else:
            plain = [t.split(":")[0] for t in towns]
            comarca = {t.split(":")[0]: int(t.split(":")[1]) for t in towns if ":" in t}
            rest = max(0, n - len(plain))
            # 45 has no capital of its own (the city is 4A): its centres spread over all its towns.
            capital_share = rest * (0.1 if code == "45" else 0.5 if len(plain) > 3 else 0.6)
            counts = [1] * len(plain)
            counts[0] += round(capital_share)
            extra = rest - round(capital_share)
            spread = len(plain) - 1 if code == "45" else min(len(plain) - 1, 6)
            for i in range(extra if len(plain) > 1 else 0):
                counts[1 + (i % spread)] += 1
            if len(plain) == 1:
                counts[0] = n
            for town, c in zip(plain, counts):
                for i in range(c):
                    district, area = None, ""
                    if code == "4A" and town == "Barcelona":
                        district = P.BARCELONA_DISTRICTS[i % len(P.BARCELONA_DISTRICTS)]
                        area = codes[district]
                    elif code == "45" and town in dict(P.BARCELONES_TOWNS):
                        area = codes[dict(P.BARCELONES_TOWNS)[town]]
                        if town == "L'Hospitalet":
                            district = P.DISTRICTS["45"][i % len(P.DISTRICTS["45"])]
                    elif town in comarca and code in CATALONIA:
                        area = codes[comarca[town]]
                    if district is None and town == plain[0] and code in P.DISTRICTS and code in long_names:
                        district = P.DISTRICTS[code][i % len(P.DISTRICTS[code])]
                    places.append((town, district, area))
        # keep the centres of a town together (the town list joins consecutive equal names)
        order = []
        for town in dict.fromkeys(t for t, _, _ in places):
            order += [pl for pl in places if pl[0] == town]
        for town, district, area in order:
            name = centre_name(code, town, district)
            text = f"{district} - {name}" if district else name
            if len(text) > 26 and name.startswith("Institut "):
                text = f"{district} - Inst. {name[9:]}"
            if len(text) > 26:
                text = name
            phone_count[prefix] = phone_count.get(prefix, 0) + 1
            phone = f"{prefix}000{phone_count[prefix]:03d}"
            big = name.startswith("CIFP")
            r = rng.random()
            grades = {"higher": big or r < 0.55, "middle": big or rng.random() < 0.75, "basic": rng.random() < 0.38}
            if not any(grades.values()):
                grades["middle"] = True
            higher = pick_titles("higher", code, rng.choice([2, 3, 4] if big else [1, 1, 2, 3])) if grades["higher"] else []
            middle = pick_titles("middle", code, rng.choice([2, 3, 4] if big else [1, 1, 2, 3])) if grades["middle"] else []
            basic = []
            if grades["basic"]:
                k = rng.choice([1, 1, 2, 2, 3])
                while len(basic) < k:
                    b = rng.choice(btitles)["code"]
                    if b not in basic:
                        basic.append(b)
            centres.append(dict(province=code, town=check(town, 17, "town"), centre=check(text, 26, "centre"), area=area,
                                phone=phone, higher=higher, middle=middle, basic=basic))
            assert phone_count[prefix] < 1000
    # every title is taught somewhere: give a missing one to a few centres of the bigger provinces
    for grade, titles in (("higher", htitles), ("middle", mtitles), ("basic", btitles)):
        taught = {c for ce in centres for c in ce[grade]}
        for t in titles:
            if t["code"] in taught:
                continue
            fam = t.get("family")
            pool = [ce for ce in centres if ce[grade] and len(ce[grade]) < 25
                    and (fam not in ONLY_IN or ce["province"] in ONLY_IN[fam])
                    and (fam != "MAP" or ce["province"] in COASTAL)]
            for ce in rng.sample(pool, 3):
                ce[grade].append(t["code"])
    rows = [[c["province"], c["town"], c["centre"], c["area"], c["phone"], words(c["higher"]), words(c["middle"]), words(c["basic"])]
            for c in centres]
    write("centres.tsv", ["province", "town", "centre", "area", "telephone", "higher", "middle", "basic"], rows,
          "Centres by place list (lu1-lu4 = first character of the province code), every province of\n"
          "university/provinces.tsv. Centre names and telephone numbers (9PP 000 NNN) are invented.\n"
          "lu2: the Madrid centres (28, with their zone as area) come before the first 2D line; lu4: every\n"
          "Catalan centre carries its comarca (or Barcelonès entry) as area; 4A is the city of Barcelona.")
    per_list = {}
    for c in centres:
        per_list[c["province"][0]] = per_list.get(c["province"][0], 0) + 1
    print("centres", len(centres), "per list", dict(sorted(per_list.items())))


if __name__ == "__main__":
    main()
