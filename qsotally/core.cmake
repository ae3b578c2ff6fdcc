# filled in as the component grows
