!chapter-end

@1 izakaya_front night | ore closed | wide
[wait 0.5] [music off]
@2 | ore away | wide
俺は、戸を指一本ぶん、そっと閉めてやった。\n彼女が風邪をひくといけないからだ。
@3 street night | ore wry walk
ore: 逃げたんじゃないぞ。\n名将ほど、引きぎわがうまいんだ。\n……あ、すみません。肉まん、ひとつ。 [music 17 fade]
@4 | conbini_front | clerk neutral left | ore sad right
名将は、コンビニの店先で小銭を数えた。\nいつもはふたつ買って、彼女と食べる。
@5 | clerk neutral gift nikuman | close
店員: おひとつで、よろしいですか。\n……おひとりで、よろしいんですか。
@6 apartment night | ore sad hold pouch | wide
よろしくはない。\nひと駅歩いて、\nポーチを彼女の郵便受けに入れた。\n二〇三号室の窓は、暗かった。
[fade]
@7 ore_room night | ore sigh home
ore: 俺には言ってない、か。\n……言われてないことなら、\n俺、いっぱいあるんだろうな。
[music off fade] [fade]
@8 | otoko shadow | eyelids
[tap]
目を閉じると、あの影が立っている。\nポケットに押しこもうとしたが、\n背が高すぎて、頭がはみ出した。
@9 sky night
[tap]
