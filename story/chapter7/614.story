# A wrong item for Friday: she turns away.

@1 back_street night | kano away date
[wait 0.5]
-> 620
