@1 cinema film audience | ore neutral right | cinema_seats
[wait 0.5] [music 18]
@2 | ore closed | close
信じよう。信じるというのは、\n力を抜いて、身をあずけることだ。\n……寝るのと、よく似ている。
@3 cinema film | film | eyelids
[fade]
[tap]
[fade]
[tap]
@4 cinema film screen | eyelids
[fade]
@5 swirl | omurice | eyelids
[tap]
探偵が、みんなを広間に集めた。\n「犯人は、この中に……オムライス……」\nそうか……卵で、包んだのか……。
@6 black
[music off fade]
-> 444
