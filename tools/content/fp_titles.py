"""Vocational training titles of the national catalogue (2015/16): families, higher, middle and basic titles.

Data only; fp.py turns it into the content tables. The titles a student could take in 2015/16: those
of the LOE catalogue whose decree was in force, and the LOGSE titles still offered that year because no
LOE title had replaced them yet (LOGSE below records, for each LOGSE title considered, the LOE title
that replaced it, from the LOE decree's own repeal clause). A LOGSE title an LOE title had replaced
appears only as its replacement.
Text format of the title lists:
  '@FAM'                       starts the titles of family FAM (a catalogue code of FAMILIES)
  'Name | m1; m2; ...'         a title and its specific modules, as its decree lists them
  '*Name | ...'                a LOGSE title (it must be in LOGSE with no replacement); its modules are
                               those of its decree, and it takes FOL and FCT but no EIE or project
Middle titles carry jobs first: 'Name | job1; job2 | m1; m2; ...'.
"""

# number (the line of familias, in alphabetical order as the catalogue lists the families, so that
# Artes y Artesanías is family 5, whose FP lists the titles catalogue ends with the arts and design cycles),
# catalogue code, name, Bachillerato itineraries (fps columns 1 Hum, 2 Cien, 3 CCSS, 4 CyT,
# 5 Salud, 7 Artes), interest areas (1-13 of itinerar; 11 and 12 show no FP titles, 13 is FP only), professions (lines 1-150 of profesio)
FAMILIES = [
    (1, "AFD", "Actividades Físicas y Deportivas", "53", [4, 7], [134, 133, 138, 136, 137]),
    (2, "ADG", "Administración y Gestión", "31", [5, 6], [59, 61, 62, 60, 52, 56]),
    (3, "AGA", "Agraria", "24", [2, 1], [142, 139, 140, 141, 144, 148]),
    (4, "ARG", "Artes Gráficas", "74", [13, 10], [118, 119, 121, 120]),
    (5, "ART", "Artes y Artesanías", "71", [13], [123, 101, 127]),
    (6, "COM", "Comercio y Marketing", "3", [5, 10], [108, 109, 110, 51]),
    (7, "EOC", "Edificación y Obra Civil", "4", [3], [40, 31, 159]),
    (8, "ELE", "Electricidad y Electrónica", "4", [3], [39, 34, 30]),
    (9, "ENA", "Energía y Agua", "42", [3, 2], [30, 143, 38]),
    (10, "FME", "Fabricación Mecánica", "4", [3], [33, 30, 40]),
    (11, "HOT", "Hostelería y Turismo", "31", [5], [51, 105, 103]),
    (12, "IMP", "Imagen Personal", "57", [13, 4], [125]),
    (13, "IMS", "Imagen y Sonido", "741", [13, 10], [115, 113, 114, 112, 116, 117]),
    (14, "INA", "Industrias Alimentarias", "25", [2, 1], [22, 25, 142]),
    (15, "IEX", "Industrias Extractivas", "42", [3, 2], [24, 30]),
    (16, "IFC", "Informática y Comunicaciones", "42", [3], [42, 44, 43, 45, 47, 41]),
    (17, "IMA", "Instalación y Mantenimiento", "4", [3], [30, 33]),
    (18, "MAM", "Madera, Mueble y Corcho", "47", [3, 13], [124, 126]),
    (19, "MAP", "Marítimo-Pesquera", "24", [2, 3], [150, 149, 37]),
    (20, "QUI", "Química", "24", [1, 3], [22, 38, 26, 25]),
    (21, "SAN", "Sanidad", "52", [4, 1], [11, 13, 14, 12, 16, 18]),
    (22, "SEA", "Seguridad y Medio Ambiente", "25", [2, 6], [75, 72, 143, 146, 145]),
    (23, "SSC", "Servicios Socioculturales y a la Comunidad", "13", [7], [86, 90, 91, 92, 89, 93]),
    (24, "TCP", "Textil, Confección y Piel", "74", [13, 3], [125]),
    (25, "TMV", "Transporte y Mantenimiento de Vehículos", "4", [3], [33, 32]),
    (26, "VIC", "Vidrio y Cerámica", "74", [13, 3], [126, 123]),
]

HIGHER = """
@ADG
Administración y Finanzas | Gestión de la documentación jurídica y empresarial; Recursos humanos y responsabilidad social corporativa; Ofimática y proceso de la información; Proceso integral de la actividad comercial; Comunicación y atención al cliente; Inglés; Gestión de recursos humanos; Gestión financiera; Contabilidad y fiscalidad; Gestión logística y comercial; Simulación empresarial
Asistencia a la Dirección | Gestión de la documentación jurídica y empresarial; Recursos humanos y responsabilidad social corporativa; Ofimática y proceso de la información; Proceso integral de la actividad comercial; Comunicación y atención al cliente; Inglés; Segunda lengua extranjera; Protocolo empresarial; Organización de eventos empresariales; Gestión avanzada de la información
@AGA
Gestión Forestal y del Medio Natural | Botánica agronómica; Fitopatología; Topografía agraria; Maquinaria e instalaciones forestales; Gestión de los aprovechamientos del medio forestal; Gestión de montes; Gestión cinegética; Gestión de la conservación del medio natural; Defensa contra incendios forestales; Gestión de la pesca continental; Técnicas de educación ambiental
Paisajismo y Medio Rural | Botánica agronómica; Fitopatología; Topografía agraria; Maquinaria e instalaciones agroforestales; Planificación de cultivos; Gestión de cultivos; Conservación de jardines y céspedes deportivos; Diseño de jardines y restauración del paisaje; Gestión y organización del vivero forestal
Ganadería y Asistencia en Sanidad Animal | Organización y control de la reproducción y cría; Gestión de la producción animal; Gestión de centros veterinarios; Asistencia en el control sanitario de las explotaciones; Sanidad animal; Bioseguridad; Saneamiento ganadero; Manejo de animales de experimentación; Asistencia en la atención veterinaria; Maquinaria e instalaciones ganaderas
@ARG
Diseño y Edición de Publicaciones Impresas y Multimedia | Diseño de productos gráficos; Comercialización de productos gráficos y atención al cliente; Gestión de la producción en procesos de edición; Generación de elementos multimedia; Gestión de la producción en procesos multimedia; Diseño estructural de envase y embalaje; Desarrollo de productos editoriales multimedia; Organización de los procesos de preimpresión digital; Producción editorial; Publicación de productos editoriales multimedia
Diseño y Gestión de la Producción Gráfica | Materiales de producción gráfica; Diseño de productos gráficos; Comercialización de productos gráficos y atención al cliente; Organización de los procesos de preimpresión digital; Gestión de la producción en transformados; Gestión de la producción en impresión; Gestión de la producción en encuadernación; Gestión de la producción en procesos de edición; Calidad en los procesos gráficos; Inglés técnico
@COM
Comercio Internacional | Transporte internacional de mercancías; Gestión económica y financiera de la empresa; Logística de almacenamiento; Gestión administrativa del comercio internacional; Sistema de información de mercados; Marketing internacional; Negociación internacional; Financiación internacional; Medios de pago internacionales; Comercio digital internacional; Inglés
Gestión de Ventas y Espacios Comerciales | Gestión económica y financiera de la empresa; Investigación comercial; Logística de almacenamiento; Marketing digital; Políticas de marketing; Escaparatismo y diseño de espacios comerciales; Gestión de productos y promociones en el punto de venta; Organización de equipos de ventas; Técnicas de venta y negociación; Logística de aprovisionamiento; Inglés
Marketing y Publicidad | Gestión económica y financiera de la empresa; Políticas de marketing; Marketing digital; Diseño y elaboración de material de comunicación; Medios y soportes de comunicación; Relaciones públicas y organización de eventos de marketing; Investigación comercial; Trabajo de campo en la investigación comercial; Lanzamiento de productos y servicios; Atención al cliente, consumidor y usuario; Inglés
Transporte y Logística | Gestión económica y financiera de la empresa; Transporte internacional de mercancías; Logística de almacenamiento; Logística de aprovisionamiento; Gestión administrativa del transporte y la logística; Organización del transporte de viajeros; Organización del transporte de mercancías; Comercialización del transporte y la logística; Gestión administrativa del comercio internacional; Inglés
@EOC
Proyectos de Edificación | Estructuras de construcción; Representaciones de construcción; Mediciones y valoraciones de construcción; Planificación de construcción; Diseño y construcción de edificios; Instalaciones en edificación; Eficiencia energética en edificación; Desarrollo de proyectos de edificación residencial; Desarrollo de proyectos de edificación no residencial
Proyectos de Obra Civil | Estructuras de construcción; Representaciones de construcción; Mediciones y valoraciones de construcción; Planificación de construcción; Urbanismo y obra civil; Levantamientos topográficos; Desarrollo de proyectos urbanísticos; Desarrollo de proyectos de obras lineales; Desarrollo de proyectos de obras hidráulicas; Replanteos de construcción
Organización y Control de Obras de Construcción | Estructuras de construcción; Mediciones y valoraciones de construcción; Planificación de construcción; Replanteos de construcción; Procesos constructivos en edificación; Procesos constructivos en obra civil; Organización de obras de construcción; Control de la calidad en construcción; Prevención de riesgos en construcción; Gestión de proyectos de construcción
@ELE
Sistemas Electrotécnicos y Automatizados | Tecnología de los sistemas eléctricos y automáticos; Documentación técnica; Sistemas y circuitos eléctricos; Técnicas y procesos en instalaciones eléctricas; Técnicas y procesos en instalaciones domóticas y automáticas; Configuración de instalaciones domóticas y automáticas; Configuración de instalaciones eléctricas; Gestión del montaje y del mantenimiento de instalaciones; Sistemas de telecomunicación; Procesos en instalaciones de infraestructuras comunes
Sistemas de Telecomunicaciones e Informáticos | Configuración de infraestructuras de telecomunicaciones; Elementos de sistemas de telecomunicaciones; Sistemas informáticos y redes locales; Técnicas y procesos en infraestructuras de telecomunicación; Sistemas de producción audiovisual; Redes telemáticas; Sistemas de radiocomunicaciones; Sistemas integrados y hogar digital; Gestión de proyectos de instalaciones de telecomunicaciones
Automatización y Robótica Industrial | Sistemas eléctricos y automáticos; Sistemas secuenciales programables; Sistemas de medida y regulación; Sistemas de potencia; Documentación técnica; Informática industrial; Sistemas programables avanzados; Robótica industrial; Comunicaciones industriales; Integración de sistemas de automatización industrial
Mantenimiento Electrónico | Circuitos electrónicos analógicos; Equipos microprogramables; Mantenimiento de equipos de radiocomunicaciones; Mantenimiento de equipos de voz y datos; Mantenimiento de equipos de electrónica industrial; Mantenimiento de equipos de audio; Mantenimiento de equipos de vídeo; Técnicas y procesos de montaje y mantenimiento de equipos; Infraestructuras y desarrollo del mantenimiento electrónico
@ENA
Eficiencia Energética y Energía Solar Térmica | Equipos e instalaciones térmicas; Procesos de montaje de instalaciones; Representación gráfica de instalaciones; Eficiencia energética de instalaciones; Certificación energética de edificios; Gestión eficiente del agua en edificación; Configuración de instalaciones solares térmicas; Gestión del montaje de instalaciones solares térmicas; Promoción del uso eficiente de la energía y del agua
Energías Renovables | Sistemas eléctricos en centrales; Subestaciones eléctricas; Telecontrol y automatismos; Prevención de riesgos eléctricos; Sistemas de energías renovables; Configuración de instalaciones solares fotovoltaicas; Gestión del montaje de parques eólicos; Operación y mantenimiento de parques eólicos; Gestión del montaje de instalaciones solares fotovoltaicas
Centrales Eléctricas | Sistemas eléctricos en centrales; Subestaciones eléctricas; Telecontrol y automatismos; Prevención de riesgos eléctricos; Centrales de producción eléctrica; Operación de centrales hidroeléctricas; Operación de centrales termoeléctricas; Mantenimiento de centrales eléctricas; Gestión del montaje y mantenimiento de subestaciones
@FME
Construcciones Metálicas | Representación gráfica en fabricación mecánica; Diseño de construcciones metálicas; Definición de procesos de construcciones metálicas; Programación de sistemas automáticos de fabricación mecánica; Gestión de calidad, prevención de riesgos y medio ambiente; Procesos de mecanizado, corte y conformado; Procesos de unión y montaje en construcciones metálicas; Programación de la producción
Diseño en Fabricación Mecánica | Representación gráfica en fabricación mecánica; Diseño de productos mecánicos; Automatización de la fabricación; Técnicas de fabricación mecánica; Diseño de útiles de procesado de chapa y estampación; Diseño de moldes y modelos de fundición; Diseño de moldes para productos poliméricos; Fabricación asistida por ordenador
Programación de la Producción en Fabricación Mecánica | Interpretación gráfica; Mecanizado por control numérico; Fabricación por arranque de viruta; Sistemas automatizados; Programación de la producción; Ejecución de procesos de fabricación; Verificación de productos; Gestión de calidad, prevención de riesgos y medio ambiente; Fabricación por abrasión, electroerosión, corte y conformado
Prog. de la Producción en Moldeo de Metales y Polímeros | Interpretación gráfica; Procesos de moldeo de metales; Procesos de transformación de polímeros; Sistemas automatizados; Programación de la producción; Ejecución de procesos de moldeo; Verificación de productos; Gestión de calidad, prevención de riesgos y medio ambiente; Moldes y modelos
@HOT
Agencias de Viajes y Gestión de Eventos | Estructura del mercado turístico; Protocolo y relaciones públicas; Marketing turístico; Destinos turísticos; Recursos turísticos; Gestión de productos turísticos; Venta de servicios turísticos; Dirección de entidades de intermediación turística; Inglés; Segunda lengua extranjera
Dirección de Cocina | Control del aprovisionamiento de materias primas; Procesos de preelaboración y conservación en cocina; Elaboraciones de pastelería y repostería en cocina; Procesos de elaboración culinaria; Gestión de la producción en cocina; Gestión de calidad y de seguridad e higiene alimentaria; Gastronomía y nutrición; Gestión administrativa y comercial en restauración; Recursos humanos y dirección de equipos en restauración; Inglés
Dirección de Servicios de Restauración | Control del aprovisionamiento de materias primas; Procesos de servicios en bar-cafetería; Procesos de servicios en restaurante; Sumillería; Planificación y dirección de servicios y eventos; Gestión de calidad y de seguridad e higiene alimentaria; Gastronomía y nutrición; Gestión administrativa y comercial en restauración; Recursos humanos y dirección de equipos en restauración; Inglés; Segunda lengua extranjera
Gestión de Alojamientos Turísticos | Estructura del mercado turístico; Protocolo y relaciones públicas; Marketing turístico; Dirección de la recepción; Gestión del departamento de pisos; Recepción y reservas; Recursos humanos en el alojamiento; Comercialización de eventos; Inglés; Segunda lengua extranjera
Guía, Información y Asistencias Turísticas | Estructura del mercado turístico; Protocolo y relaciones públicas; Marketing turístico; Destinos turísticos; Recursos turísticos; Servicios de información turística; Procesos de guía y asistencia turística; Diseño de productos turísticos; Inglés; Segunda lengua extranjera
@IMP
Asesoría de Imagen Personal y Corporativa | Dermoestética; Estilismo en vestuario personal; Asesoría estética; Asesoría de peluquería; Protocolo y organización de eventos; Atención al cliente; Imagen personal y corporativa; Habilidades comunicativas; Usos sociales; Diseño de imagen integral
Estética Integral y Bienestar | Aparatología estética; Estética hidrotermal; Depilación avanzada; Masaje estético; Drenaje estético y técnicas por presión; Micropigmentación; Procesos fisiológicos y de higiene en imagen personal; Dermoestética; Cosmetología aplicada a la estética y bienestar; Tratamientos estéticos integrales
Estilismo y Dirección de Peluquería | Estilismo en peluquería; Dirección y comercialización; Peinados para producciones audiovisuales y de moda; Barbería; Tratamientos capilares; Procesos fisiológicos y de higiene en imagen personal; Dermoestética; Cosmetología aplicada a la peluquería; Estudio de la imagen; Peluquería y estilismo masculino
Caracterización y Maquillaje Profesional | Diseño de personajes; Maquillaje; Efectos especiales a través del maquillaje; Caracterización de personajes; Postizos; Posticería; Peinados de época y caracterización; Procesos fisiológicos y de higiene en imagen personal; Productos de maquillaje y caracterización; Técnicas de prótesis
@IMS
Animaciones 3D, Juegos y Entornos Interactivos | Proyectos de animación audiovisual 2D y 3D; Diseño, dibujo y modelado para animación; Animación de elementos 2D y 3D; Color, iluminación y acabados 2D y 3D; Proyectos de juegos y entornos interactivos; Realización del montaje y postproducción; Desarrollo de entornos interactivos multidispositivo; Realización de proyectos multimedia interactivos
Iluminación, Captación y Tratamiento de Imagen | Planificación de cámara en audiovisuales; Toma de imagen audiovisual; Luminotecnia; Proyectos de iluminación; Control de la iluminación; Proyectos fotográficos; Toma fotográfica; Tratamiento fotográfico digital; Procesos finales fotográficos; Grabación y edición de reportajes audiovisuales
Producción de Audiovisuales y Espectáculos | Planificación de proyectos audiovisuales; Gestión de proyectos de cine, vídeo y multimedia; Gestión de proyectos de televisión y radio; Gestión de proyectos de espectáculos y eventos; Recursos expresivos audiovisuales y escénicos; Administración y promoción de audiovisuales y espectáculos; Medios técnicos audiovisuales y escénicos
Realización de Proyectos Audiovisuales y Espectáculos | Planificación de la realización en cine y vídeo; Procesos de realización en cine y vídeo; Planificación de la realización en televisión; Procesos de realización en televisión; Planificación del montaje y postproducción; Procesos de regiduría de espectáculos y eventos; Medios técnicos audiovisuales y escénicos; Realización del montaje y postproducción
Sonido para Audiovisuales y Espectáculos | Planificación de proyectos de sonido; Instalaciones de sonido; Sonido para audiovisuales; Control, grabación y edición de sonido; Postproducción de sonido; Ajustes de sistemas de sonorización; Sonorización para espectáculos en vivo; Electroacústica; Comunicación y expresión sonora
@INA
Procesos y Calidad en la Industria Alimentaria | Biotecnología alimentaria; Análisis de alimentos; Tecnología alimentaria; Nutrición y seguridad alimentaria; Gestión de calidad y ambiental en la industria alimentaria; Organización de la producción alimentaria; Procesos integrados en la industria alimentaria; Comercialización y logística en la industria alimentaria; Mantenimiento electromecánico en industrias de proceso; Inglés
Vitivinicultura | Viticultura; Vinificaciones; Procesos bioquímicos; Estabilización, crianza y envasado; Análisis enológico; Industrias derivadas; Cata y cultura vitivinícola; Comercialización y logística en la industria alimentaria; Legislación vitivinícola y seguridad alimentaria; Gestión de calidad y ambiental en la industria alimentaria
@IFC
Administración de Sistemas Informáticos en Red | Implantación de sistemas operativos; Planificación y administración de redes; Fundamentos de hardware; Gestión de bases de datos; Lenguajes de marcas y sistemas de gestión de información; Administración de sistemas operativos; Servicios de red e Internet; Implantación de aplicaciones web; Administración de sistemas gestores de bases de datos; Seguridad y alta disponibilidad
Desarrollo de Aplicaciones Multiplataforma | Sistemas informáticos; Bases de datos; Programación; Lenguajes de marcas y sistemas de gestión de información; Entornos de desarrollo; Acceso a datos; Desarrollo de interfaces; Programación multimedia y dispositivos móviles; Programación de servicios y procesos; Sistemas de gestión empresarial
Desarrollo de Aplicaciones Web | Sistemas informáticos; Bases de datos; Programación; Lenguajes de marcas y sistemas de gestión de información; Entornos de desarrollo; Desarrollo web en entorno cliente; Desarrollo web en entorno servidor; Despliegue de aplicaciones web; Diseño de interfaces web
@IMA
Desarrollo de Proyectos de Instalaciones Térmicas y Fluidos | Sistemas eléctricos y automáticos; Equipos e instalaciones térmicas; Procesos de montaje de instalaciones; Representación gráfica de instalaciones; Energías renovables y eficiencia energética; Configuración de instalaciones de climatización; Configuración de instalaciones caloríficas; Configuración de instalaciones de fluidos; Planificación del montaje de instalaciones
Mantenimiento de Instalaciones Térmicas y de Fluidos | Sistemas eléctricos y automáticos; Equipos e instalaciones térmicas; Procesos de montaje de instalaciones; Representación gráfica de instalaciones; Energías renovables y eficiencia energética; Gestión del montaje y mantenimiento de instal. térmicas; Mantenimiento de instalaciones térmicas y de fluidos; Mantenimiento de instalaciones de climatización
Mecatrónica Industrial | Sistemas mecánicos; Sistemas hidráulicos y neumáticos; Sistemas eléctricos y electrónicos; Elementos de máquinas; Procesos de fabricación; Representación gráfica de sistemas mecatrónicos; Configuración de sistemas mecatrónicos; Procesos y gestión de mantenimiento y calidad; Integración de sistemas; Simulación de sistemas mecatrónicos
@MAM
Diseño y Amueblamiento | Procesos en industrias de carpintería y mueble; Diseño de carpintería y mueble; Desarrollo de producto en carpintería y mueble; Prototipos en carpintería y mueble; Gestión de la producción en carpintería y mueble; Instalaciones de carpintería y mueble; Fabricación en carpintería y mueble; Proyectos de amueblamiento
@MAP
Transporte Marítimo y Pesca de Altura | Navegación, gobierno y comunicaciones del buque; Maniobra y estiba; Gestión del mantenimiento del buque; Control de las emergencias; Organización de la pesca; Administración y gestión del buque y de la pesca; Atención sanitaria a bordo; Guardia de puente; Inglés
Acuicultura | Gestión de la producción de fitoplancton y zooplancton; Gestión de la producción de criadero; Gestión de la producción de engorde; Gestión de la producción de moluscos; Gestión de la producción en acuicultura de recirculación; Patología en acuicultura; Gestión ambiental y sanidad en acuicultura; Inglés técnico
Org. del Mantenimiento de Maquinaria de Buques y Embarc. | Motores; Máquinas y equipos térmicos; Sistemas eléctricos y electrónicos de buques; Sistemas hidráulicos y neumáticos; Organización del mantenimiento; Instalaciones frigoríficas del buque; Control de las emergencias; Guardia de máquinas; Inglés
@QUI
Laboratorio de Análisis y de Control de Calidad | Muestreo y preparación de la muestra; Análisis químicos; Análisis instrumental; Ensayos físicos; Ensayos fisicoquímicos; Ensayos microbiológicos; Ensayos biotecnológicos; Calidad y seguridad en el laboratorio
Química Industrial | Organización y gestión en industrias químicas; Transporte de sólidos y fluidos; Generación y recuperación de energía; Operaciones básicas en la industria química; Reactores químicos; Regulación y control de proceso químico; Sistemas de control avanzado; Mantenimiento electromecánico en industrias de proceso; Formulación y preparación de mezclas; Acondicionado y almacenamiento de productos químicos
Fabric. de Productos Farmacéuticos, Biotecnológicos y Afines | Organización y gestión en la industria farmacéutica; Operaciones básicas en la industria farmacéutica; Principios de biotecnología; Elaboración de formas farmacéuticas; Acondicionamiento de productos farmacéuticos; Área estéril; Regulación y control de procesos farmacéuticos; Calidad en la industria farmacéutica
@SAN
Anatomía Patológica y Citodiagnóstico | Gestión de muestras biológicas; Técnicas generales de laboratorio; Biología molecular y citogenética; Fisiopatología general; Necropsias; Procesamiento citológico y tisular; Citología ginecológica; Citología general
Audiología Protésica | Características anatomosensoriales auditivas; Tecnología electrónica en audioprótesis; Acústica y elementos de protección sonora; Elaboración de moldes y protectores auditivos; Audición y comunicación verbal; Audiometría; Elección y adaptación de prótesis auditivas; Atención al hipoacúsico
Documentación y Administración Sanitarias | Gestión de pacientes; Terminología clínica y patología; Extracción de diagnósticos y procedimientos; Archivo y documentación sanitarios; Sistemas de información y clasificación sanitarios; Ofimática y proceso de la información; Codificación sanitaria; Atención psicosocial al paciente-usuario; Validación y explotación de datos; Gestión administrativa sanitaria
Higiene Bucodental | Recepción y logística en la clínica dental; Estudio de la cavidad oral; Exploración de la cavidad oral; Intervención bucodental; Epidemiología en salud oral; Educación para la salud oral; Conservadora, periodoncia, cirugía e implantes; Prótesis y ortodoncia; Primeros auxilios; Fisiopatología general
Imagen para el Diagnóstico y Medicina Nuclear | Atención al paciente; Fundamentos físicos y equipos; Anatomía por la imagen; Protección radiológica; Técnicas de radiología simple; Técnicas de radiología especial; Técnicas de tomografía computarizada y ecografía; Técnicas de imagen por resonancia magnética; Técnicas de imagen en medicina nuclear; Técnicas de radiofarmacia
Laboratorio Clínico y Biomédico | Gestión de muestras biológicas; Técnicas generales de laboratorio; Biología molecular y citogenética; Fisiopatología general; Análisis bioquímico; Técnicas de inmunodiagnóstico; Microbiología clínica; Técnicas de análisis hematológico
Ortoprótesis y Productos de Apoyo | Programación de la producción en ortoprótesis; Productos de apoyo y adaptaciones; Ortesis, prótesis y órtesis de tronco; Ortoprótesis de miembro superior; Ortoprótesis de miembro inferior; Materiales y tecnología en ortoprótesis; Atención al usuario de ortoprótesis; Fisiopatología general
Prótesis Dentales | Laboratorio de prótesis dentales; Diseño funcional de prótesis; Prótesis completas; Aparatos de ortodoncia y férulas oclusales; Prótesis parciales removibles metálicas, de resina y mixta; Restauraciones y estructuras metálicas en prótesis fija; Restauraciones y recubrimientos estéticos; Prótesis sobre implantes
Radioterapia y Dosimetría | Atención al paciente; Fundamentos físicos y equipos; Anatomía por la imagen; Protección radiológica; Simulación del tratamiento; Dosimetría física y clínica; Tratamientos con teleterapia; Tratamientos con braquiterapia
@SEA
Educación y Control Ambiental | Estructura y dinámica del medio ambiente; Medio natural; Actividades humanas y problemática ambiental; Gestión ambiental; Métodos y productos cartográficos; Técnicas de educación ambiental; Programas de educación ambiental; Actividades de uso público; Desenvolvimiento en el medio; Habilidades sociales
Coordinación de Emergencias y Protección Civil | Gestión de emergencias; Gestión de planes de protección civil; Análisis y gestión de riesgos; Coordinación de equipos de intervención; Sistemas de vigilancia y control de incendios forestales; Operaciones de salvamento; Atención sanitaria inicial en emergencias; Comunicaciones en emergencias; Planificación de las operaciones de protección civil
@SSC
Animación Sociocultural y Turística | Contexto de la animación sociocultural; Metodología de la intervención social; Desarrollo comunitario; Animación y gestión cultural; Animación turística; Actividades de ocio y tiempo libre; Dinamización grupal; Información juvenil; Intervención socioeducativa con jóvenes; Primeros auxilios; Inglés
Educación Infantil | Didáctica de la educación infantil; Autonomía personal y salud infantil; El juego infantil y su metodología; Expresión y comunicación; Desarrollo cognitivo y motor; Desarrollo socioafectivo; Habilidades sociales; Intervención con familias y menores en riesgo social; Primeros auxilios
Integración Social | Contexto de la intervención social; Inserción sociolaboral; Atención a las unidades de convivencia; Mediación comunitaria; Apoyo a la intervención educativa; Promoción de la autonomía personal; Sistemas aumentativos y alternativos de comunicación; Metodología de la intervención social; Habilidades sociales; Primeros auxilios
Mediación Comunicativa | Lengua de signos; Ámbitos de aplicación de la lengua de signos; Sensibilización social y participación; Intervención socioeducativa con personas sordociegas; Contexto de la mediación comunicativa; Integración de personas con dificultades de comunicación; Técnicas de intervención comunicativa; Sistemas aumentativos y alternativos de comunicación; Habilidades sociales; Primeros auxilios
Promoción de Igualdad de Género | Sensibilización social y participación; Intervención socioeducativa para la igualdad; Promoción del empleo femenino; Prevención de la violencia de género; Desarrollo comunitario; Ámbitos de intervención para la promoción de igualdad; Información y comunicación con perspectiva de género; Metodología de la intervención social; Habilidades sociales; Primeros auxilios
@TCP
Patronaje y Moda | Materias textiles y piel; Análisis de diseños en textil y piel; Moda y tendencias; Patronaje industrial en textil y piel; Industrialización y escalado de patrones; Procesos de corte y preparación; Control de calidad en textil y confección; Gestión de la producción en empresas de confección
Vestuario a Medida y de Espectáculos | Materias textiles y piel; Procesos de corte y preparación; Moda y tendencias; Patronaje de vestuario a medida y de espectáculos; Confección de vestuario a medida y de espectáculos; Vestuario para el espectáculo; Procesos de acabados; Gestión de taller de vestuario a medida
Diseño Técnico en Textil y Piel | Materias textiles y piel; Análisis de diseños en textil y piel; Moda y tendencias; Diseño técnico de artículos de textil y piel; Procesos de fabricación de artículos de textil y piel; Diseño asistido por ordenador; Control de calidad en textil y confección; Comercialización de productos de textil y piel
@TMV
Automoción | Sistemas eléctricos y de seguridad y confortabilidad; Sistemas de transmisión de fuerzas y trenes de rodaje; Motores térmicos y sus sistemas auxiliares; Elementos amovibles y fijos no estructurales; Tratamiento y recubrimiento de superficies; Gestión y logística del mantenimiento de vehículos; Estructuras del vehículo; Técnicas de comunicación y de relaciones
@VIC
Desarrollo y Fabricación de Productos Cerámicos | Materias primas cerámicas; Fritas, esmaltes y pigmentos cerámicos; Desarrollo de composiciones cerámicas; Procesos de fabricación de productos cerámicos; Control de calidad en la industria cerámica; Organización y gestión de la fabricación cerámica; Decoración cerámica; Desarrollo de productos cerámicos
@AFD
*Animación de Actividades Físicas y Deportivas | Organización y gestión de pequeña empresa de tiempo libre; Actividades físico-deportivas individuales; Actividades físico-deportivas de equipo; Actividades físico-deportivas con implementos; Fundamentos biológicos y bases del acondicionamiento físico; Juegos y actividades físicas recreativas para animación; Animación y dinámica de grupos; Metodología didáctica de las actividades físico-deportivas; Primeros auxilios y socorrismo acuático
@ART
Artista Fallero y Construcción de Escenografías | Historia de la construcción de escenografías y fallas; Dibujo y proyectos de escenografías y fallas; Modelado y elaboración de moldes; Construcción de armazones; Acabados y pintura de escenografías y fallas; Técnicas de ensamblado y montaje; Materiales y técnicas de construcción de escenografías; Gestión de un taller de artista fallero
"""

MIDDLE = """
@AFD
*Conducción de Act. Físico-Deportivas en el Medio Natural | Guía de montaña baja y media; Guía ecuestre; Guía de bicicleta de montaña; Monitor de tiempo libre en la naturaleza | Desplazamientos, estancia y seguridad en el medio terrestre; Conducción de grupos en bicicletas; Conducción de grupos a caballo y cuidados equinos básicos; Atención a grupos; Organización y gestión de pequeña empresa de tiempo libre; Fundamentos biológicos y bases del acondicionamiento físico; Primeros auxilios
@ADG
Gestión Administrativa | Auxiliar administrativo; Ayudante de oficina; Auxiliar administrativo de cobros y pagos; Recepcionista; Auxiliar de archivo | Comunicación empresarial y atención al cliente; Operaciones administrativas de compraventa; Empresa y Administración; Inglés; Técnica contable; Operaciones administrativas de recursos humanos; Tratamiento de la documentación contable; Tratamiento informático de la información; Empresa en el aula; Operaciones auxiliares de gestión de tesorería
@AGA
Aprovechamiento y Conservación del Medio Natural | Trabajador forestal; Guarda de caza y pesca; Viverista; Trabajador en empresas de repoblación; Bombero forestal | Fundamentos agronómicos; Maquinaria e instalaciones agroforestales; Conservación de las especies cinegéticas y piscícolas; Aprovechamiento del medio natural; Repoblación e infraestructuras forestales; Producción de planta forestal en vivero; Prevención de incendios forestales; Uso público en espacios naturales; Fundamentos zootécnicos; Técnicas de educación ambiental
Jardinería y Floristería | Jardinero; Viverista; Florista; Trabajador de mantenimiento de parques; Trabajador de céspedes deportivos | Fundamentos agronómicos; Taller y equipos de tracción; Infraestructuras y instalaciones agrícolas; Implantación de jardines y zonas verdes; Mantenimiento y mejora de jardines y zonas verdes; Producción de plantas y tepes en vivero; Control fitosanitario; Composiciones florales y con plantas; Establecimientos de floristería; Principios de sanidad vegetal
Producción Agroecológica | Agricultor ecológico; Ganadero ecológico; Trabajador de huerta ecológica; Técnico de venta de productos ecológicos | Fundamentos zootécnicos; Infraestructuras y instalaciones agrícolas; Implantación de cultivos ecológicos; Taller y equipos de tracción; Principios de sanidad vegetal; Producción vegetal ecológica; Producción ganadera ecológica; Manejo sanitario del agrosistema; Comercialización de productos agroecológicos
Producción Agropecuaria | Agricultor; Ganadero; Tractorista; Trabajador de explotación agraria | Fundamentos agronómicos; Fundamentos zootécnicos; Taller y equipos de tracción; Infraestructuras y instalaciones agrícolas; Implantación de cultivos; Control fitosanitario; Producción agrícola; Producción de leche, carne y otras producciones ganaderas; Producción de cerdos; Producción avícola y cunícola
@ARG
Impresión Gráfica | Impresor de offset; Impresor digital; Impresor de serigrafía; Operador de máquinas de impresión | Materiales de producción gráfica; Desarrollo de productos gráficos; Preparación de materiales para impresión; Impresión en offset; Impresión en flexografía; Impresión en serigrafía y tampografía; Impresión digital; Impresión en huecograbado; Inglés técnico
Postimpresión y Acabados Gráficos | Encuadernador; Operador de manipulados de papel y cartón; Operador de acabados gráficos | Materiales de producción gráfica; Desarrollo de productos gráficos; Encuadernación industrial en rústica y tapa dura; Encuadernación artesanal; Procesos de ennoblecimiento; Troquelado; Manipulados de papel y cartón; Acabados en reprografía
Preimpresión Digital | Técnico en preimpresión; Maquetista; Operador de tratamiento de imagen; Técnico en impresión digital | Tratamiento de textos; Tratamiento de imagen en mapa de bits; Ensamblado de publicaciones electrónicas; Imposición y obtención digital de la forma impresora; Impresión digital; Tratamiento de imagen vectorial; Compaginación; Producción editorial; Materiales de producción gráfica
@COM
Actividades Comerciales | Vendedor; Dependiente de comercio; Cajero; Reponedor; Teleoperador de venta | Marketing en la actividad comercial; Gestión de un pequeño comercio; Técnicas de almacén; Gestión de compras; Venta técnica; Dinamización del punto de venta; Procesos de venta; Servicios de atención comercial; Comercio electrónico; Aplicaciones informáticas para el comercio; Inglés
@EOC
Construcción | Albañil; Encofrador; Ferrallista; Solador; Trabajador de la construcción | Construcción; Interpretación de planos de construcción; Fábricas; Obras de hormigón; Revestimientos; Cubiertas; Encofrados; Solados, alicatados y chapados; Ferrallado; Organización de trabajos de construcción
Obras de Interior, Decoración y Rehabilitación | Pintor; Escayolista; Instalador de placa de yeso laminado; Instalador de techos técnicos; Empapelador | Construcción; Interpretación de planos de construcción; Pastas y morteros; Revestimientos de paredes; Pintura decorativa en construcción; Particiones prefabricadas; Trabajos de pavimentación; Aislamiento térmico y acústico; Organización de trabajos de interior
@ELE
Instalaciones Eléctricas y Automáticas | Electricista; Instalador de baja tensión; Instalador de automatismos; Montador de cuadros eléctricos; Mantenedor de instalaciones eléctricas | Automatismos industriales; Electrónica; Electrotecnia; Instalaciones eléctricas interiores; Instalaciones de distribución; Infraestructuras comunes de telecomunicación en viviendas; Instalaciones domóticas; Instalaciones solares fotovoltaicas; Máquinas eléctricas
Instalaciones de Telecomunicaciones | Instalador de telecomunicaciones; Instalador de antenas; Técnico en redes de datos; Instalador de sistemas de seguridad | Infraestructuras comunes de telecomunicación en viviendas; Instalaciones domóticas; Instalaciones de megafonía y sonorización; Circuito cerrado de televisión y seguridad electrónica; Instalaciones de radiocomunicaciones; Instalaciones eléctricas básicas; Equipos microinformáticos; Infraestructuras de redes de datos; Electrónica aplicada
@FME
Mecanizado | Tornero; Fresador; Operador de control numérico; Ajustador; Rectificador | Procesos de mecanizado; Mecanizado por control numérico; Fabricación por arranque de viruta; Fabricación por abrasión, electroerosión, corte y conformado; Sistemas automatizados; Interpretación gráfica; Metrología y ensayos
Soldadura y Calderería | Soldador; Calderero; Montador de estructuras metálicas; Tubero | Mecanizado; Soldadura en atmósfera protegida; Trazado, corte y conformado; Interpretación gráfica; Montaje; Soldadura con electrodo revestido y TIG; Metrología y ensayos
Conformado por Moldeo de Metales y Polímeros | Moldeador; Operador de inyección de plásticos; Fundidor; Operador de pulvimetalurgia | Materiales y productos en moldeo; Moldes y modelos; Preparación y acondicionamiento de materiales; Moldeo cerámico y en arena; Moldeo por inyección y compresión; Moldeo de polímeros; Pulvimetalurgia; Interpretación gráfica
@HOT
Cocina y Gastronomía | Cocinero; Jefe de partida; Empleado de economato; Ayudante de cocina | Ofertas gastronómicas; Preelaboración y conservación de alimentos; Técnicas culinarias; Procesos básicos de pastelería y repostería; Productos culinarios; Postres en restauración; Seguridad e higiene en la manipulación de alimentos
Servicios en Restauración | Camarero; Jefe de rango; Barman; Sumiller; Empleado de economato | Ofertas gastronómicas; Operaciones básicas en bar-cafetería; Operaciones básicas en restaurante; Servicios en bar-cafetería; Servicios en restaurante y eventos especiales; El vino y su servicio; Técnicas de comunicación en restauración; Seguridad e higiene en la manipulación de alimentos; Inglés; Segunda lengua extranjera
@IMP
Estética y Belleza | Esteticista; Maquillador; Manicura y pedicura; Depilador; Asesor de productos cosméticos | Técnicas de higiene facial y corporal; Maquillaje; Depilación mecánica y decoloración del vello; Estética de manos y pies; Técnicas de uñas artificiales; Análisis estético; Actividades en cabina de estética; Imagen corporal y hábitos saludables; Cosmetología para estética y belleza; Perfumería y cosmética natural; Marketing y venta en imagen personal
Peluquería y Cosmética Capilar | Peluquero; Barbero; Técnico en coloración capilar; Asesor de productos capilares | Peinados y recogidos; Coloración capilar; Cosmética para peluquería; Técnicas de corte del cabello; Cambios de forma permanente del cabello; Peluquería y estilismo masculino; Análisis capilar; Estética de manos y pies; Imagen corporal y hábitos saludables; Marketing y venta en imagen personal
@IMS
Vídeo Disc-jockey y Sonido | Disc-jockey; Técnico de sonido en directo; Operador de vídeo; Técnico de sonorización | Instalaciones de sonido; Captación y grabación de sonido; Toma y edición digital de imagen; Control, edición y mezcla de sonido; Animación musical en vivo; Animación visual en vivo; Preparación de sesiones de vídeo disc-jockey; Electroacústica
@INA
Aceites de Oliva y Vinos | Elaborador de aceites; Bodeguero; Operario de almazara; Catador | Materias primas en la industria alimentaria; Elaboración de aceites de oliva; Vinificación; Procesos bioquímicos; Análisis sensorial; Operaciones y control de almacén en la industria alimentaria; Tecnología alimentaria; Envasado y embalaje de productos alimentarios; Seguridad e higiene en la manipulación de alimentos; Industrias derivadas
Elaboración de Productos Alimenticios | Elaborador de conservas; Operador de industria cárnica; Elaborador de productos lácteos; Operador de línea de envasado | Elaboración de conservas vegetales; Elaboración de productos lácteos; Elaboración de productos cárnicos; Elaboración de productos de la pesca; Materias primas en la industria alimentaria; Tecnología alimentaria; Envasado y embalaje de productos alimentarios; Operaciones y control de almacén en la industria alimentaria; Seguridad e higiene en la manipulación de alimentos
Panadería, Repostería y Confitería | Panadero; Pastelero; Confitero; Chocolatero; Heladero | Elaboraciones de panadería-bollería; Procesos básicos de pastelería y repostería; Elaboraciones de confitería y otras especialidades; Postres en restauración; Materias primas y procesos en panadería y pastelería; Productos de obrador; Presentación y venta de productos de panadería y pastelería; Operaciones y control de almacén en la industria alimentaria; Seguridad e higiene en la manipulación de alimentos
@IEX
Excavaciones y Sondeos | Perforista; Operador de maquinaria de excavación; Sondista; Artillero | Sondeos; Arranque con explosivos; Arranque mecánico; Excavaciones subterráneas; Excavaciones a cielo abierto; Maquinaria de transporte y carga; Mantenimiento de maquinaria de excavación; Sostenimiento de excavaciones
Piedra Natural | Cantero; Marmolista; Operador de planta de elaboración de piedra; Colocador de piedra | Elaboración de piedra natural; Extracción de la piedra natural; Labra de la piedra natural; Colocación de piedra natural; Tratamientos superficiales de la piedra; Procesos de corte de la piedra; Mantenimiento de maquinaria de piedra natural; Dibujo técnico de la piedra
@IFC
Sistemas Microinformáticos y Redes | Técnico en redes; Técnico de soporte informático; Instalador de equipos informáticos; Reparador de ordenadores; Operador de sistemas | Montaje y mantenimiento de equipos; Sistemas operativos monopuesto; Aplicaciones ofimáticas; Sistemas operativos en red; Redes locales; Seguridad informática; Servicios en red; Aplicaciones web
@IMA
Instalaciones de Producción de Calor | Instalador de calefacción; Instalador de gas; Mantenedor de calderas; Instalador de energía solar térmica | Máquinas y equipos térmicos; Técnicas de montaje de instalaciones; Instalaciones eléctricas y automatismos; Configuración de instalaciones térmicas; Montaje y mantenimiento de instalaciones de calefacción; Montaje y mantenimiento de instalaciones de agua; Montaje y mantenimiento de instalaciones de gas; Montaje y mantenimiento de instalaciones solares térmicas
Instalaciones Frigoríficas y de Climatización | Frigorista; Instalador de climatización; Mantenedor de aire acondicionado | Máquinas y equipos térmicos; Técnicas de montaje de instalaciones; Instalaciones eléctricas y automatismos; Configuración de instalaciones frigoríficas; Configuración de instalaciones de climatización; Montaje y mantenimiento de equipos de refrigeración; Montaje y mantenimiento de instalaciones frigoríficas; Montaje y mantenimiento de instalaciones de climatización
Mantenimiento Electromecánico | Mecánico de mantenimiento; Electromecánico; Montador de maquinaria; Mantenedor de líneas automatizadas | Técnicas de fabricación; Técnicas de unión y montaje; Electricidad y automatismos eléctricos; Automatismos neumáticos e hidráulicos; Montaje y mantenimiento mecánico; Montaje y mantenimiento eléctrico-electrónico; Montaje y mantenimiento de líneas automatizadas; Inglés técnico
@MAM
Carpintería y Mueble | Carpintero; Ebanista; Montador de muebles; Barnizador | Materiales en carpintería y mueble; Documentación técnica; Operaciones básicas de mecanizado de madera y derivados; Mecanizado industrial; Mecanizado por control numérico en carpintería y mueble; Montaje de carpintería y mueble; Acabados en carpintería y mueble; Soluciones constructivas; Control de almacén
Instalación y Amueblamiento | Instalador de muebles de cocina; Montador de carpintería; Instalador de parquet; Instalador de estructuras de madera | Materiales en carpintería y mueble; Documentación técnica; Operaciones básicas de mecanizado de madera y derivados; Mecanizado de madera y derivados; Instalación de carpintería; Instalación de mobiliario; Instalación de estructuras de madera; Acabados en instalación de carpintería y mobiliario; Control de almacén
@MAP
Cultivos Acuícolas | Trabajador de piscifactoría; Cultivador de moluscos; Operador de criadero | Cultivo de fitoplancton y zooplancton; Cultivos de criadero; Cultivos de engorde; Cultivo de moluscos; Técnicas de producción acuícola; Sanidad en acuicultura; Instalaciones y equipos de cría y cultivo; Navegación y comunicaciones
Navegación y Pesca de Litoral | Patrón local de pesca; Marinero pescador; Patrón de embarcaciones de recreo; Mariscador | Navegación costera; Maniobra y estiba; Pesca de litoral; Control de las emergencias; Atención sanitaria a bordo; Guardia de puente; Técnicas de pesca; Mantenimiento de la máquina del buque; Inglés
Operaciones Subacuáticas e Hiperbáricas | Buceador profesional; Operador de cámara hiperbárica; Buceador de obras submarinas | Operaciones de buceo a media profundidad; Operaciones de buceo de intervención; Inspección y mantenimiento subacuático; Soldadura y corte subacuático; Técnicas de trabajos hiperbáricos; Atención sanitaria inmediata en hiperbaria; Técnicas de intervención con equipos autónomos; Inglés técnico
Mantenimiento y Control de Maquinaria de Buques y Embarc. | Mecánico naval; Engrasador; Mecánico de embarcaciones | Motores; Máquinas y equipos frigoríficos; Sistemas eléctricos del buque; Sistemas hidráulicos del buque; Técnicas de mantenimiento; Control de las emergencias; Guardia de máquinas; Inglés
@QUI
Operaciones de Laboratorio | Auxiliar de laboratorio; Técnico de ensayos; Muestreador; Auxiliar de control de calidad | Química aplicada; Muestreo y operaciones unitarias de laboratorio; Pruebas fisicoquímicas; Servicios auxiliares en el laboratorio; Seguridad y organización en el laboratorio; Principios de biotecnología; Técnicas básicas de microbiología y bioquímica; Operaciones de análisis químico; Ensayos de materiales
Planta Química | Operador de planta química; Operador de cuadro de control; Operador de refinería | Parámetros químicos; Operaciones básicas en planta química; Transporte de materiales en la industria química; Tratamientos de agua y servicios auxiliares; Reacciones químicas; Control de procesos; Operaciones de generación y transferencia de energía; Prevención de riesgos en la industria química
@SAN
Emergencias Sanitarias | Técnico en emergencias sanitarias; Conductor de ambulancia; Teleoperador de emergencias; Técnico de transporte sanitario | Mantenimiento mecánico preventivo del vehículo; Logística sanitaria en emergencias; Dotación sanitaria; Atención sanitaria inicial en situaciones de emergencia; Atención sanitaria especial en situaciones de emergencia; Evacuación y traslado de pacientes; Apoyo psicológico en situaciones de emergencia; Planes de emergencias y dispositivos de riesgos previsibles; Tele-emergencias; Anatomofisiología y patología básicas
Farmacia y Parafarmacia | Técnico en farmacia; Auxiliar de farmacia hospitalaria; Técnico de parafarmacia; Técnico de almacén de medicamentos | Disposición y venta de productos; Oficina de farmacia; Dispensación de productos farmacéuticos; Dispensación de productos parafarmacéuticos; Operaciones básicas de laboratorio; Formulación magistral; Promoción de la salud; Primeros auxilios; Anatomofisiología y patología básicas
*Cuidados Auxiliares de Enfermería | Auxiliar de enfermería en hospitales; Auxiliar de enfermería en centros de salud; Auxiliar de geriatría; Auxiliar de consulta dental | Operaciones administrativas y documentación sanitaria; Técnicas básicas de enfermería; Higiene del medio hospitalario y limpieza de material; Promoción de la salud y apoyo psicológico al paciente; Técnicas de ayuda odontológica/estomatológica; Relaciones en el equipo de trabajo
@SEA
Emergencias y Protección Civil | Bombero; Bombero forestal; Operador de protección civil; Vigilante de incendios | Actuaciones en emergencias; Intervención operativa en extinción de incendios urbanos; Intervención operativa en extinción de incendios forestales; Intervención operativa en sucesos de origen natural; Intervención en sucesos de origen tecnológico; Mantenimiento de equipos y vehículos de emergencia; Atención sanitaria inicial; Vigilancia e intervención en incendios forestales; Coordinación de equipos de emergencia
@SSC
Atención a Personas en Situación de Dependencia | Gerocultor; Cuidador en centros asistenciales; Auxiliar de ayuda a domicilio; Asistente personal; Teleasistente | Organización de la atención a personas dependientes; Características y necesidades de las personas dependientes; Atención y apoyo psicosocial; Apoyo a la comunicación; Apoyo domiciliario; Atención sanitaria; Atención higiénica; Destrezas sociales; Teleasistencia; Primeros auxilios
@TCP
Confección y Moda | Cortador; Costurero; Confeccionista; Sastre; Operador de máquinas de coser | Materiales textiles y piel; Corte de materiales; Confección a medida; Confección industrial; Información y atención al cliente; Moda y tendencias; Patronaje básico; Acabados de productos textiles; Arreglos y adaptaciones de prendas y artículos de piel
Fabricación y Ennoblecimiento de Productos Textiles | Operador de hilatura; Tejedor; Operador de tintorería; Operador de acabados textiles | Materias textiles; Procesos de hilatura; Procesos de tejeduría de calada; Procesos de tejeduría de punto; Técnicas de tintura y estampación; Acabados textiles; Calidad en textil; Fabricación de no tejidos
Calzado y Complementos de Moda | Zapatero; Operador de corte de piel; Montador de calzado; Marroquinero | Materiales de calzado y marroquinería; Corte de materiales; Montado de calzado; Acabado de calzado; Fabricación de marroquinería; Diseño de calzado y complementos; Moda y tendencias; Procesos de fabricación industrial de calzado
@TMV
Carrocería | Chapista; Pintor de vehículos; Montador de lunas; Reparador de carrocerías | Elementos amovibles; Elementos metálicos y sintéticos; Elementos fijos; Preparación de superficies; Elementos estructurales del vehículo; Embellecimiento de superficies; Mecanizado básico
Electromecánica de Vehículos Automóviles | Mecánico de automóviles; Electricista de automóviles; Técnico de mantenimiento de motocicletas; Recepcionista de taller | Motores; Sistemas auxiliares del motor; Circuitos de fluidos, suspensión y dirección; Sistemas de transmisión y frenado; Sistemas de carga y arranque; Circuitos eléctricos auxiliares del vehículo; Sistemas de seguridad y confortabilidad; Mecanizado básico; Inglés técnico
Electromecánica de Maquinaria | Mecánico de maquinaria agrícola; Mecánico de maquinaria de obras públicas; Mecánico de maquinaria industrial | Motores; Sistemas auxiliares del motor diésel; Sistemas de transmisión de fuerza y trenes de rodaje; Sistemas hidráulicos y neumáticos; Sistemas de carga y arranque; Sistemas eléctricos y de seguridad y confortabilidad; Mecanizado básico; Técnicas de soldadura; Inglés técnico
Mantenimiento de Material Rodante Ferroviario | Mecánico de material ferroviario; Electricista de material ferroviario; Mantenedor de trenes | Mecanizado y soldadura; Sistemas de tracción y frenado ferroviario; Sistemas eléctricos del material rodante; Sistemas neumáticos e hidráulicos ferroviarios; Bogies y órganos de rodadura; Cajas y elementos estructurales; Sistemas de confortabilidad del tren; Inglés técnico
Conducción de Vehículos de Transporte por Carretera | Conductor de camión; Conductor de autobús; Conductor de vehículos de mercancías peligrosas; Repartidor | Conducción racional y segura; Mantenimiento preventivo del vehículo; Atención a pasajeros; Operaciones de carga y descarga; Planificación del transporte por carretera; Normativa de transporte por carretera; Seguridad vial y primeros auxilios; Inglés
@VIC
Fabricación de Productos Cerámicos | Operador de fabricación cerámica; Esmaltador; Decorador cerámico; Operador de horno cerámico | Materias primas y productos cerámicos; Preparación de pastas; Conformado de piezas cerámicas; Preparación de esmaltes y colores; Decoración de productos cerámicos; Cocción de productos cerámicos; Control de calidad en fabricación cerámica; Operaciones básicas de fabricación cerámica
"""

# FP Básica (the titles of the 2014 and 2015 decrees): letter, heading, titles. A heading is the
# title's professional family and groups the titles that follow it with the same letter; modules as
# the decree lists them (without the common ones that fp.py adds).
# The LOGSE titles of the families above as the LOE decrees left them in 2015/16: grade, name (as the
# title lists write it), its decree, the length of its cycle in hours, and the LOE title that replaced
# it with that title's decree (the LOE decree repeals the LOGSE one), or None when no LOE title had
# replaced it by 2015/16 (then it must be in the title lists, marked with '*'; otherwise it must not be).
LOGSE = [
    ("middle", "Cuidados Auxiliares de Enfermería", "Real Decreto 546/1995", 1400, None),
    ("middle", "Conducción de Act. Físico-Deportivas en el Medio Natural", "Real Decreto 2049/1995", 1400, None),
    ("higher", "Animación de Actividades Físicas y Deportivas", "Real Decreto 2048/1995", 2000, None),
    ("middle", "Farmacia", "Real Decreto 547/1995", None, ("Farmacia y Parafarmacia", "Real Decreto 1689/2007")),
    ("middle", "Gestión Administrativa", "Real Decreto 1662/1994", None, ("Gestión Administrativa", "Real Decreto 1631/2009")),
    ("middle", "Equipos e Instalaciones Electrotécnicas", "Real Decreto 623/1995", None, ("Instalaciones Eléctricas y Automáticas", "Real Decreto 177/2008")),
    ("middle", "Explotación de Sistemas Informáticos", "Real Decreto 497/2003", None, ("Sistemas Microinformáticos y Redes", "Real Decreto 1691/2007")),
    ("middle", "Atención Sociosanitaria", "Real Decreto 496/2003", None, ("Atención a Personas en Situación de Dependencia", "Real Decreto 1593/2011")),
    ("higher", "Secretariado", "Real Decreto 1658/1994", None, ("Asistencia a la Dirección", "Real Decreto 1582/2011")),
    ("higher", "Administración y Finanzas", "Real Decreto 1659/1994", None, ("Administración y Finanzas", "Real Decreto 1584/2011")),
    ("higher", "Higiene Bucodental", "Real Decreto 537/1995", None, ("Higiene Bucodental", "Real Decreto 769/2014")),
]

# The nine entries of the basic grade: the professional families (catalogue codes of FAMILIES) each one
# gathers, at most three; fp.py writes their codes of familias ("0" opens the search by place).
BASIC_FAMILIES = [
    (1, ["0"], "Buscar por lugar"),
    (2, ["ADG", "COM", "IFC"], "Administración, Comercio e Informática"),
    (3, ["ELE", "FME"], "Electricidad, Electrónica y Fabricación Mecánica"),
    (4, ["TMV"], "Mantenimiento de Vehículos y Embarcaciones"),
    (5, ["HOT", "INA"], "Hostelería e Industrias Alimentarias"),
    (6, ["AGA", "MAP"], "Agraria y Marítimo-Pesquera"),
    (7, ["IMP", "SSC", "AFD"], "Imagen Personal y Servicios"),
    (8, ["MAM", "EOC", "VIC"], "Madera, Edificación, Vidrio y Cerámica"),
    (9, ["TCP", "ARG"], "Textil y Artes Gráficas"),
]

# family (catalogue code of FAMILIES), heading text, [(title, [jobs], [modules])]
BASIC = [
    ("ADG", "Administración y Gestión", [
        ("Servicios Administrativos", ["Auxiliar de oficina", "Auxiliar de servicios generales", "Grabador de datos", "Ordenanza"],
         ["Tratamiento informático de datos", "Aplicaciones básicas de ofimática", "Técnicas administrativas básicas", "Archivo y comunicación", "Atención al cliente", "Preparación de pedidos y venta de productos"]),
    ]),
    ("COM", "Comercio y Marketing", [
        ("Servicios Comerciales", ["Auxiliar de dependiente de comercio", "Reponedor", "Preparador de pedidos", "Operador de cobro"],
         ["Técnicas básicas de merchandising", "Operaciones auxiliares de almacenaje", "Tratamiento informático de datos", "Aplicaciones básicas de ofimática", "Atención al cliente", "Preparación de pedidos y venta de productos"]),
    ]),
    ("IFC", "Informática y Comunicaciones", [
        ("Informática y Comunicaciones", ["Ayudante de montador de equipos informáticos", "Operador de ensamblado de equipos", "Ayudante de instalador de redes"],
         ["Montaje y mant. de sistemas y componentes informáticos", "Operaciones auxiliares para la configuración y explotación", "Equipos eléctricos y electrónicos", "Instalación y mant. de redes para transmisión de datos"]),
        ("Informática de Oficina", ["Operador de sistemas microinformáticos", "Auxiliar de oficina", "Grabador de datos"],
         ["Montaje y mant. de sistemas y componentes informáticos", "Instalación y mant. de redes para transmisión de datos", "Ofimática y archivo de documentos", "Tratamiento informático de datos"]),
    ]),
    ("ELE", "Electricidad y Electrónica", [
        ("Electricidad y Electrónica", ["Ayudante de electricista", "Ayudante de instalador de telecomunicaciones", "Montador de componentes electrónicos"],
         ["Instalaciones eléctricas y domóticas", "Instalaciones de telecomunicaciones", "Equipos eléctricos y electrónicos", "Instalación y mant. de redes para transmisión de datos"]),
        ("Instalaciones Electrotécnicas y Mecánica", ["Ayudante de montador de instalaciones eléctricas", "Ayudante de mantenimiento electromecánico"],
         ["Operaciones de montaje mecánico", "Instalaciones eléctricas básicas", "Montaje de componentes de sistemas automatizados", "Mantenimiento básico de instalaciones"]),
    ]),
    ("FME", "Fabricación Mecánica", [
        ("Fabricación y Montaje", ["Ayudante de montador industrial", "Ayudante de fontanero", "Operario de fabricación mecánica"],
         ["Operaciones básicas de fabricación", "Soldadura y carpintería metálica", "Carpintería de aluminio y PVC", "Redes de evacuación", "Fontanería y calefacción básica", "Montaje de equipos de climatización"]),
        ("Fabricación de Elementos Metálicos", ["Ayudante de cerrajero", "Ayudante de soldador", "Operario de carpintería metálica"],
         ["Operaciones básicas de fabricación", "Soldadura y carpintería metálica", "Carpintería de aluminio y PVC", "Montaje de elementos metálicos"]),
    ]),
    ("TMV", "Transporte y Mantenimiento de Vehículos", [
        ("Mantenimiento de Vehículos", ["Ayudante de mecánico", "Ayudante de chapista", "Operario de cambio de neumáticos"],
         ["Mecanizado y soldadura", "Amovibles", "Preparación de superficies", "Electricidad del vehículo", "Mecánica del vehículo"]),
        ("Mantenimiento de Embarcaciones Deportivas y de Recreo", ["Ayudante de mantenimiento de embarcaciones", "Marinero de puerto deportivo"],
         ["Mecanizado y soldadura", "Mantenimiento de motores de embarcaciones", "Mantenimiento de elementos de madera", "Mantenimiento de superficies de plástico"]),
    ]),
    ("HOT", "Hostelería y Turismo", [
        ("Cocina y Restauración", ["Ayudante de cocina", "Ayudante de camarero", "Auxiliar de catering", "Ayudante de economato"],
         ["Técnicas elementales de preelaboración", "Procesos básicos de producción culinaria", "Aprov. y conservación de materias primas e higiene", "Técnicas elementales de servicio", "Procesos básicos de preparación de alimentos y bebidas", "Prep. y montaje de materiales para colectividades y catering"]),
        ("Alojamiento y Lavandería", ["Camarero de pisos", "Auxiliar de lavandería", "Valet de habitaciones"],
         ["Puesta a punto de habitaciones y zonas comunes", "Lavado y secado de ropa", "Planchado y embolsado de ropa", "Atención al cliente"]),
    ]),
    ("INA", "Industrias Alimentarias", [
        ("Industrias Alimentarias", ["Operario de industria alimentaria", "Auxiliar de envasado", "Ayudante de panadería"],
         ["Operaciones auxiliares en la industria alimentaria", "Elaboración de productos alimentarios", "Limpieza y mantenimiento de instalaciones", "Operaciones de envasado y etiquetado"]),
        ("Actividades de Panadería y Pastelería", ["Ayudante de panadero", "Ayudante de pastelero", "Dependiente de panadería"],
         ["Elaboraciones básicas de panadería y bollería", "Elaboraciones básicas de pastelería y repostería", "Operaciones básicas en el obrador", "Atención al cliente"]),
    ]),
    ("AGA", "Agraria", [
        ("Agro-jardinería y Composiciones Florales", ["Peón de jardinería", "Peón de vivero", "Auxiliar de floristería"],
         ["Actividades de riego, abonado y tratamiento en cultivos", "Operaciones básicas de producción y mantenimiento de plantas", "Operaciones auxiliares de preparación del terreno", "Operaciones básicas en floristería", "Materiales de floristería"]),
        ("Actividades Agropecuarias", ["Peón agrícola", "Peón ganadero", "Operario de huerta"],
         ["Operaciones auxiliares de preparación del terreno", "Operaciones auxiliares de cultivo", "Manejo de ganado", "Actividades de riego, abonado y tratamiento en cultivos"]),
        ("Aprovechamientos Forestales", ["Peón forestal", "Ayudante de trabajos de repoblación"],
         ["Trabajos de aprovechamientos forestales", "Repoblación e infraestructuras forestales", "Recolección de productos forestales", "Operaciones auxiliares de preparación del terreno"]),
    ]),
    ("MAP", "Marítimo-Pesquera", [
        ("Actividades Marítimo-Pesqueras", ["Marinero pescador", "Mariscador", "Auxiliar de acuicultura"],
         ["Operaciones básicas de pesca", "Seguridad a bordo", "Cultivos acuícolas básicos", "Mantenimiento básico de embarcaciones"]),
    ]),
    ("IMP", "Imagen Personal", [
        ("Peluquería y Estética", ["Auxiliar de peluquería", "Auxiliar de estética", "Ayudante de manicura"],
         ["Preparación del entorno profesional", "Cuidados estéticos básicos de uñas", "Depilación mecánica y decoloración del vello superfluo", "Maquillaje", "Lavado y cambios de forma del cabello", "Cambio de color del cabello", "Atención al cliente"]),
    ]),
    ("SSC", "Servicios Socioculturales y a la Comunidad", [
        ("Actividades Domésticas y Limpieza de Edificios", ["Empleado doméstico", "Limpiador de edificios", "Auxiliar de limpieza"],
         ["Limpieza de domicilios particulares", "Limpieza de edificios y locales", "Cocina doméstica", "Lavado y planchado de ropa"]),
    ]),
    ("AFD", "Actividades Físicas y Deportivas", [
        ("Acceso y Conservación en Instalaciones Deportivas", ["Auxiliar de instalaciones deportivas", "Taquillero", "Socorrista auxiliar"],
         ["Control de acceso a instalaciones deportivas", "Mantenimiento de instalaciones deportivas", "Atención al usuario", "Primeros auxilios"]),
    ]),
    ("MAM", "Madera, Mueble y Corcho", [
        ("Carpintería y Mueble", ["Ayudante de carpintero", "Montador de muebles", "Ayudante de barnizador"],
         ["Operaciones básicas de mecanizado de madera y derivados", "Instalación de elementos de carpintería y mueble", "Acabados básicos de la madera", "Materiales y productos textiles", "Tapizado de muebles", "Atención al cliente"]),
    ]),
    ("EOC", "Edificación y Obra Civil", [
        ("Reforma y Mantenimiento de Edificios", ["Peón de la construcción", "Ayudante de albañil", "Ayudante de pintor"],
         ["Albañilería básica", "Guarnecidos y enlucidos", "Falsos techos", "Pintura y empapelado", "Reparación de revestimientos"]),
        ("Mantenimiento de Viviendas", ["Operario de mantenimiento de edificios", "Ayudante de fontanero"],
         ["Albañilería básica", "Fontanería básica", "Instalaciones eléctricas básicas", "Pintura y revestimientos ligeros"]),
    ]),
    ("VIC", "Vidrio y Cerámica", [
        ("Vidriería y Alfarería", ["Ayudante de alfarero", "Operario de taller de vidrio", "Decorador cerámico auxiliar"],
         ["Conformado de piezas cerámicas", "Decoración de piezas cerámicas", "Conformado de piezas de vidrio", "Decoración de vidrio", "Materiales y productos cerámicos"]),
    ]),
    ("TCP", "Textil, Confección y Piel", [
        ("Arreglo y Reparación de Artículos Textiles y de Piel", ["Arreglista de prendas", "Ayudante de zapatero", "Auxiliar de tintorería"],
         ["Materiales y productos textiles", "Reparación de artículos de marroquinería", "Arreglos de prendas de vestir", "Reparación de calzado"]),
        ("Tapicería y Cortinaje", ["Ayudante de tapicero", "Montador de cortinas", "Auxiliar de decoración"],
         ["Tapizado de muebles", "Cortinaje y complementos de decoración", "Materiales y productos textiles", "Reparación de tapicería"]),
    ]),
    ("ARG", "Artes Gráficas", [
        ("Artes Gráficas", ["Ayudante de impresión", "Operario de encuadernación", "Auxiliar de reprografía"],
         ["Trabajos de reprografía", "Acabados en reprografía y finalizado de productos gráficos", "Manipulados en industrias gráficas", "Informática básica aplicada en industrias gráficas", "Atención al cliente"]),
    ]),
]
