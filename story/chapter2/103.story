@1 kano_room morning | kano shock home y=90 | close tilt
[wait 0.5] [music 5]
kano: ひゃっ。お、おはよう。早いね。\nあと四分は寝てる計算だったのに。
@3 | ore doubt | close
ore: おはよう。\n……俺の足もとで、何してるんだ？
@4 | kano wry home behind | wide
しゅるるっ、ぱちん。\n彼女の背中で、何かが巻きとられる音がした。
@5 | kano evasive home scratch | close
kano: イヤリングを探してたの。\n落ちてないかなって、\n[俺]くんの、土踏まずのあたりに。
@6 | kano smile home behind
kano: わたし、きょうは一日、家でレポートだから。\n一歩も出ないの。ほんとだよ？\n[俺]くんは？　いま八時五十分だけど。
@7 | ore shock | close tilt | shock
ore: 八時五十分！？\n一限、あと一回休んだら留年のやつ！ [effect SE_SHOCK]
@8 | kano think home chin
kano: あの先生、出席をとるのは九時半でしょ。\n三分後に出て走れば、間に合うよ。
@9 | plasters four sweater soggy
つまり、三分だけ自由に使える。\n彼女の左手は、まだ背中に回ったまま。\n右手の絆創膏は、ふやけて取れかけている。
ore: 三分……。\n三分あれば、ひとつはできるな。
@10 | kano worried home | close
kano: どうしたの？\nあと二分五十秒だよ。
[question 0]
* 絆創膏を\n貼りかえる [kano +6] -> 104
* いますぐ\n走る [kano +0] -> 105
* いま何を\n隠したの？ [kano -6] -> 106
