@1 black
[wait 0.5] [music 7 fade]
[fade]
@3 black
ore: …
@4 black
…
@5 black
kano: …
@6 black
gal: …
@7 black
ore: …
[fade]
@8 black
…
@9 black
kano: …
@10 black
gal: …
@11 black
[music off fade] [fade]
@12 black
[tap]
@13 black
[effect SE_KISS]
[fade]
@14 black
ore: …
@15 black
[tap]
@16 black
… [effect SE_SHOCK] [shake 1 0.3]
@17 black
kano: … [music 21 fade]
@18 black
ore: …
…
@19 black
[tap]
@20 black
gal: …
@21 black
kano: …
@22 black
ore: …
@23 black
… [music off] [shake 1 0.3]
@24 black
gal: … [effect SE_DASH1]
kano: … [music 21 fade]
@25 black
[effect SE_BELL_DOOR] [fade]
@26 black
ore: …
@27 black
[effect SE_DASH1] [fade]
@28 black
…
@29 black
[tap]
-> 1206
