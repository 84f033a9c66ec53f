# A wrong item for Thursday: she smiles.

@1 back_street night | kano dark date | close tilt
[wait 0.5]
-> 620
