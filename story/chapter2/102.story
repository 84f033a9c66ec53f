@1 kano_room morning | eyelids
[wait 1.5] [music off]
@2 kano_room morning | dream
[music 5 fade] [fade]
@3 | ore closed | close | dream
みそ汁の匂いで、目が覚めた。\nカーテンごしの朝日。すずめの声。\n幸福の見本市みたいな朝だ。
こうなると、午前二時のあれは夢だろう。\n夜中に人の靴を抱いてあやまる恋人など、\n現実にいるわけがない。
@4 | futon folded scale=0.8 y=60
それにしても、足が寒い。\n見ると、ふとんのすそが、きちんと三つ折りだ。
@5 | ore surprised | face
俺の寝相は、こんなに几帳面ではない。\nそして、いま。\n右の親指のつけ根に、\nひんやりした何かが、巻きついた。
-> 103
