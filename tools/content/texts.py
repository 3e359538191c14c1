"""English and French texts of the content's localization keys."""

NBSP = "\u00a0"

EN = {
    "BoatType_Monocoque": "Monohull", "BoatType_Multicoque": "Catamaran",
    "BoatBrand_Outremer": "Outremer", "BoatBrand_Leopard": "Leopard", "BoatBrand_Lagoon": "Lagoon",
    "BoatBrand_FontainePajot": "Fountaine Pajot", "BoatBrand_Bali": "Bali", "BoatBrand_Catana": "Catana",
    "BoatBrand_Excess": "Excess", "BoatBrand_Catathai40": "Catathai",
    "Group_HullAndRudder": "Hull and rudder", "Group_DeckAndRig": "Deck and rig", "Group_Reinforcement": "Reinforcement and shelter",
    "Group_MainSail": "Main sail", "Group_FrontSails": "Front sails",
    "Group_Engines": "Engines", "Group_EngineSystems": "Engine systems",
    "Group_Navigation": "Navigation", "Group_Furlers": "Furlers", "Group_Comfort": "Comfort",
    "StructureType_Hull": "Hull", "StructureType_Mast": "Mast", "StructureType_ElectricWinch": "Electric winch",
    "EngineType_Engines": "Both engines",
    "AccessoryType_Autopilot": "Autopilot", "AccessoryType_SecondFurler": "Second furler", "AccessoryType_Watermaker": "Watermaker",
    "Zone_Mediterranean_Title": "Mediterranean", "Zone_NorthAtlantic_Title": "North Atlantic",
    "Zone_CaribbeanSea_Title": "Caribbean Sea", "Zone_GulfOfMexico_Title": "Gulf of Mexico",
    "Zone_Mediterranean_Description": "From the Gulf of Lion to Cyprus: short hops between islands, the mistral and the meltemi.",
    "Zone_NorthAtlantic_Description": "Through Gibraltar to the Atlantic: Iberia, Brittany, the islands and the American east coast.",
    "Zone_CaribbeanSea_Description": "Cross with the trade winds and sail the Antilles from Barbados to Panama.",
    "Zone_GulfOfMexico_Description": "Florida, Cuba, Texas and Yucatán, between winter northers and summer calms.",
    "Zone_Status_Locked": "Locked", "Zone_Status_Unlocked": "Unlocked",
}
FR = {
    "BoatType_Monocoque": "Monocoque", "BoatType_Multicoque": "Catamaran",
    "BoatBrand_Outremer": "Outremer", "BoatBrand_Leopard": "Leopard", "BoatBrand_Lagoon": "Lagoon",
    "BoatBrand_FontainePajot": "Fountaine Pajot", "BoatBrand_Bali": "Bali", "BoatBrand_Catana": "Catana",
    "BoatBrand_Excess": "Excess", "BoatBrand_Catathai40": "Catathai",
    "Group_HullAndRudder": "Coque et safran", "Group_DeckAndRig": "Pont et gréement", "Group_Reinforcement": "Renforts et abri",
    "Group_MainSail": "Grand-voile", "Group_FrontSails": "Voiles d'avant",
    "Group_Engines": "Moteurs", "Group_EngineSystems": "Systèmes moteur",
    "Group_Navigation": "Navigation", "Group_Furlers": "Enrouleurs", "Group_Comfort": "Confort",
    "StructureType_Hull": "Coque", "StructureType_Mast": "Mât", "StructureType_ElectricWinch": "Winch électrique",
    "EngineType_Engines": "Les deux moteurs",
    "AccessoryType_Autopilot": "Pilote automatique", "AccessoryType_SecondFurler": "Deuxième enrouleur", "AccessoryType_Watermaker": "Dessalinisateur",
    "Zone_Mediterranean_Title": "Méditerranée", "Zone_NorthAtlantic_Title": "Atlantique Nord",
    "Zone_CaribbeanSea_Title": "Mer des Caraïbes", "Zone_GulfOfMexico_Title": "Golfe du Mexique",
    "Zone_Mediterranean_Description": "Du golfe du Lion à Chypre : de courtes étapes entre les îles, le mistral et le meltem.",
    "Zone_NorthAtlantic_Description": "Par Gibraltar vers l'Atlantique : la péninsule Ibérique, la Bretagne, les îles et la côte est américaine.",
    "Zone_CaribbeanSea_Description": "Traversez avec les alizés et naviguez dans les Antilles, de la Barbade à Panama.",
    "Zone_GulfOfMexico_Description": "La Floride, Cuba, le Texas et le Yucatán, entre les coups de nord de l'hiver et les calmes de l'été.",
    "Zone_Status_Locked": "Verrouillée", "Zone_Status_Unlocked": "Débloquée",
}

ELEMENTS = {
    # variant: (English title, English description, French title, French description)
    "Hull": ("Hull", "The boat's hull. Keep it sound: everything else rests on it.", "Coque", "La coque du bateau. Gardez-la saine : tout le reste repose sur elle."),
    "Rudder": ("Rudder", "Steers the boat; it tires in strong wind and heavy seas.", "Safran", "Dirige le bateau ; il fatigue par vent fort et mer formée."),
    "CompositeRudder": ("Composite rudder", "A lighter, stiffer rudder that holds a straighter course.", "Safran composite", "Un safran plus léger et plus rigide qui tient mieux le cap."),
    "ElectricWinch": ("Electric winch", "Trims the sheets at the press of a button; draws a little power from the engines.", "Winch électrique", "Règle les écoutes d'une simple pression ; puise un peu d'énergie sur les moteurs."),
    "SelfTailingWinch": ("Self-tailing electric winch", "Faster and stronger trimming, for a little more power.", "Winch électrique self-tailing", "Des réglages plus rapides et plus puissants, au prix d'un peu plus d'énergie."),
    "AluminiumMast": ("Aluminium mast", "A sturdy aluminium rig.", "Mât aluminium", "Un gréement en aluminium robuste."),
    "CarbonMast": ("Carbon mast", "A light carbon rig: more speed, and a higher repair bill.", "Mât carbone", "Un gréement carbone léger : plus de vitesse, et des réparations plus chères."),
    "AntiFouling": ("Antifouling", "Keeps weed and shells off the hull: a cleaner hull goes faster and lasts longer.", "Antifouling", "Protège la coque des algues et des coquillages : une coque propre va plus vite et dure plus longtemps."),
    "CopperCoat": ("Copper coating", "A long-lasting copper antifouling.", "Revêtement cuivre", "Un antifouling au cuivre longue durée."),
    "AntiOsmosis": ("Anti-osmosis treatment", "Seals the hull against water: the hull lasts years longer.", "Traitement anti-osmose", "Rend la coque étanche à l'eau : elle dure des années de plus."),
    "Reinforcement": ("Structural reinforcement", "Stiffens the hull and takes load off the mast.", "Renfort structurel", "Rigidifie la coque et soulage le mât."),
    "CarbonReinforcement": ("Carbon reinforcement", "Carbon frames for the hardest passages.", "Renfort carbone", "Des renforts en carbone pour les traversées les plus dures."),
    "HardTop": ("Hard top", "A rigid roof over the cockpit: shelter for the crew and the winches.", "Hard top", "Un toit rigide sur le cockpit : un abri pour l'équipage et les winchs."),
    "DacronMainSail": ("Dacron main sail", "A hard-wearing cruising main sail.", "Grand-voile Dacron", "Une grand-voile de croisière résistante."),
    "LaminateMainSail": ("Laminate main sail", "Holds its shape: faster, wears a little quicker.", "Grand-voile laminée", "Garde son profil : plus rapide, s'use un peu plus vite."),
    "CarbonMainSail": ("Carbon main sail", "A racing main sail: the fastest, and the most delicate.", "Grand-voile carbone", "Une grand-voile de course : la plus rapide, et la plus fragile."),
    "Gennaker": ("Gennaker", "A light downwind sail for gentle breezes.", "Gennaker", "Une voile légère de portant pour les petits airs."),
    "AsymmetricSpinnaker": ("Asymmetric spinnaker", "A big downwind sail that loves the trade winds.", "Spinnaker asymétrique", "Une grande voile de portant qui adore les alizés."),
    "Solent": ("Solent", "A small, strong jib for fresh winds.", "Solent", "Un petit foc solide pour le vent frais."),
    "LaminateSolent": ("Laminate solent", "A solent that keeps its shape in strong winds.", "Solent laminé", "Un solent qui garde son profil dans le vent fort."),
    "Genoa": ("Genoa", "A large overlapping jib for all-round sailing.", "Génois", "Un grand foc recouvrant, polyvalent."),
    "Code0": ("Code 0", "A flat reaching sail for light airs.", "Code 0", "Une voile plate de reaching pour le petit temps."),
    "CarbonCode0": ("Carbon code 0", "A carbon code 0: fast in light airs, fragile in gusts.", "Code 0 carbone", "Un code 0 en carbone : rapide dans le petit temps, fragile dans les rafales."),
    "PortEngine": ("Port engine", "The diesel engine of the port hull.", "Moteur bâbord", "Le moteur diesel de la coque bâbord."),
    "StarboardEngine": ("Starboard engine", "The diesel engine of the starboard hull.", "Moteur tribord", "Le moteur diesel de la coque tribord."),
    "PortEngineTurbo": ("Turbo port engine", "More power on the port side, for more fuel.", "Moteur bâbord turbo", "Plus de puissance à bâbord, au prix d'une consommation plus forte."),
    "StarboardEngineTurbo": ("Turbo starboard engine", "More power on the starboard side, for more fuel.", "Moteur tribord turbo", "Plus de puissance à tribord, au prix d'une consommation plus forte."),
    "MainEngine": ("Main engine", "The boat's inboard diesel.", "Moteur principal", "Le diesel in-bord du bateau."),
    "AuxiliaryEngine": ("Auxiliary engine", "A small second engine for manoeuvres and calms.", "Moteur auxiliaire", "Un petit second moteur pour les manœuvres et les calmes."),
    "MainEngineTurbo": ("Turbo main engine", "A stronger inboard diesel, thirstier too.", "Moteur principal turbo", "Un diesel in-bord plus puissant, et plus gourmand."),
    "AuxiliaryEngineTurbo": ("Turbo auxiliary engine", "A stronger second engine.", "Moteur auxiliaire turbo", "Un second moteur plus puissant."),
    "DieselPrefilter": ("Diesel prefilter", "Cleaner fuel: the engines burn less and last longer.", "Préfiltre gazole", "Un carburant plus propre : les moteurs consomment moins et durent plus longtemps."),
    "AirFilters": ("Air filters", "Better breathing engines, a little faster and thriftier.", "Filtres à air", "Des moteurs qui respirent mieux, un peu plus rapides et plus sobres."),
    "FoldingPropellers": ("Folding propellers", "Efficient propellers that fold away under sail.", "Hélices repliables", "Des hélices efficaces qui se replient à la voile."),
    "CoolingSystem": ("Cooling system", "Keeps the engines cool: they last much longer.", "Circuit de refroidissement", "Garde les moteurs au frais : ils durent bien plus longtemps."),
    "CatalystSystem": ("Catalytic converter", "Cleaner exhaust for a little speed.", "Pot catalytique", "Des gaz plus propres, contre un peu de vitesse."),
    "EmissionsMonitoring": ("Emissions monitoring", "Tunes the engines as they run: less fuel burnt.", "Contrôle des émissions", "Règle les moteurs en marche : moins de carburant brûlé."),
    "Autopilot": ("Autopilot", "Holds the course while the crew rests.", "Pilote automatique", "Tient le cap pendant que l'équipage se repose."),
    "HydraulicAutopilot": ("Hydraulic autopilot", "A powerful autopilot for heavy weather.", "Pilote hydraulique", "Un pilote puissant pour le gros temps."),
    "FirstFurler": ("First furler", "Rolls the first front sail away in seconds.", "Premier enrouleur", "Enroule la première voile d'avant en quelques secondes."),
    "SecondFurler": ("Second furler", "Carries a second front sail, ready to unroll.", "Deuxième enrouleur", "Porte une deuxième voile d'avant, prête à dérouler."),
    "ThirdFurler": ("Third furler", "A third front sail for every wind.", "Troisième enrouleur", "Une troisième voile d'avant pour chaque vent."),
    "Watermaker": ("Watermaker", "Turns sea water into drinking water: needed for ocean crossings.", "Dessalinisateur", "Transforme l'eau de mer en eau potable : indispensable pour les traversées océaniques."),
    "HighOutputWatermaker": ("High-output watermaker", "Fresh water for the whole crew, every day.", "Dessalinisateur grande capacité", "De l'eau douce pour tout l'équipage, chaque jour."),
}

BOATS = {
    "Excess11": ("Excess 11", "A lively 37-foot catamaran, simple to handle: the ideal first boat.", "Un catamaran vif de 37 pieds, simple à mener : le premier bateau idéal."),
    "Catathai40": ("Catathai 40", "A sturdy 40-foot catamaran built for long cruises.", "Un catamaran robuste de 40 pieds construit pour la grande croisière."),
    "Lucia40": ("Lucia 40", "A balanced 40-foot family catamaran.", "Un catamaran familial équilibré de 40 pieds."),
    "Lagoon42": ("Lagoon 42", "A roomy 42-foot cruising catamaran: comfort first.", "Un catamaran de croisière spacieux de 42 pieds : le confort avant tout."),
    "Leopard45": ("Leopard 45", "A 45-foot catamaran with big engines for long passages.", "Un catamaran de 45 pieds aux moteurs puissants pour les longues traversées."),
    "Bali46": ("Bali 4.6", "A 46-foot catamaran with an open deck, made for living aboard.", "Un catamaran de 46 pieds au pont ouvert, fait pour vivre à bord."),
    "Outremer51": ("Outremer 51", "A fast 51-foot performance catamaran for blue-water sailing.", "Un catamaran rapide de 51 pieds taillé pour la haute mer."),
    "Catana53": ("Catana 53", "A 53-foot performance cruiser with daggerboards.", "Un croiseur rapide de 53 pieds à dérives."),
    "LagoonSloop36": ("Sloop 36", "A nimble 36-foot monohull that points high into the wind.", "Un monocoque agile de 36 pieds qui remonte bien au vent."),
    "LeopardSport40": ("Sport 40", "A 40-foot sporty monohull, quick in a breeze.", "Un monocoque sportif de 40 pieds, rapide dans la brise."),
    "VoyagerMono45": ("Voyager 45", "A 45-foot blue-water monohull, safe in heavy weather.", "Un monocoque hauturier de 45 pieds, sûr dans le gros temps."),
    "Outremer55": ("Outremer 55", "A rare 55-foot ocean racer-cruiser.", "Un rare croiseur de course océanique de 55 pieds."),
    "Catana70": ("Catana 70", "A 70-foot flagship catamaran: speed and luxury.", "Un catamaran amiral de 70 pieds : vitesse et luxe."),
    "Excess15": ("Excess 15", "A 50-foot catamaran that sails like a much smaller boat.", "Un catamaran de 50 pieds qui se mène comme un bateau bien plus petit."),
}


def french(text):
    for mark in (" :", " ?", " !", " ;"):
        text = text.replace(mark, NBSP + mark[1])
    return text


def boat_texts(row):
    model = row[0]
    name, en, fr = BOATS[model]
    return ({f"Boat_{model}_Name": name, f"Boat_{model}_Description": en},
            {f"Boat_{model}_Name": name, f"Boat_{model}_Description": french(fr)})


def element_texts():
    en, fr = {}, {}
    for variant, (te, de, tf, df) in ELEMENTS.items():
        en[f"Element_{variant}_Title"] = te
        en[f"Element_{variant}_Description"] = de
        fr[f"Element_{variant}_Title"] = tf
        fr[f"Element_{variant}_Description"] = french(df)
    return en, fr


FR = {k: french(v) for k, v in FR.items()}
